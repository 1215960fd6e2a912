// How the engine creates the plug-in's print classes, which it knows only by the names in the template.
// The plug-in owns the factory for one print call. The engine owns what it creates, and keeps none of it beyond a call.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace tesk::print2 {

/// The base of attendants, conditions and fixations.
class BaseObject {
public:
    virtual ~BaseObject() = default;
};

class ObjectFactory {
public:
    using ObjectAllocator = std::unique_ptr<BaseObject> (*)();

    void registerAllocator(const std::string& name, ObjectAllocator allocator) { allocators_[name] = allocator; }

    template <typename Class>
    void registerClass(const std::string& name) {
        registerAllocator(name, []() -> std::unique_ptr<BaseObject> { return std::make_unique<Class>(); });
    }

    /// Null if no class has the name, or the class is no `Role`.
    template <typename Role>
    std::unique_ptr<Role> newInstance(std::string_view name) const {
        const auto found = allocators_.find(name);
        std::unique_ptr<BaseObject> object = found != allocators_.end() ? found->second() : nullptr;
        if (dynamic_cast<Role*>(object.get()) == nullptr) {
            return nullptr;
        }
        return std::unique_ptr<Role>(static_cast<Role*>(object.release()));
    }

private:
    std::map<std::string, ObjectAllocator, std::less<>> allocators_;
};

}  // namespace tesk::print2
