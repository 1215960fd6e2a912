// The open scopes and the data of one rendering, as the print classes see them.
// The renderer owns it for one block, and the data must outlive it; one thread uses it.
#pragma once

#include <deque>

#include "host/print/data_set.h"
#include "host/print/variables.h"
#include "hostapi/print/format_state.h"

namespace tesk::host {

class RenderState final : public print2::FormatState {
public:
    /// Keeps a fresh local scope open for as long as it lives. That of a field also makes the field current.
    class LocalScope {
    public:
        explicit LocalScope(RenderState& state, const print2::DataField* field = nullptr) : state_(state) {
            state_.scopes_.emplace_back(&state_.locals());
            state_.data_.setCurrentDataField(field);
        }
        LocalScope(const LocalScope&) = delete;
        LocalScope& operator=(const LocalScope&) = delete;
        ~LocalScope() {
            state_.data_.setCurrentDataField(nullptr);
            state_.scopes_.pop_back();
        }

    private:
        RenderState& state_;
    };

    explicit RenderState(DataSet& data) : data_(data) { scopes_.emplace_back(); }

    Variables& globals() { return scopes_.front(); }
    Variables& locals() { return scopes_.back(); }

    Variables* getVariables(print2::Scope scope) override {
        return scope == print2::Scope::Global ? &globals() : &locals();
    }

    Variables* getScopeVariables(print2::Scope scope) override {
        const bool isInField = data_.getCurrentDataField() != nullptr;
        return scope == print2::Scope::Local && isInField ? &scopes_[scopes_.size() - 2] : getVariables(scope);
    }

    DataSet* getService(std::string_view name) override {
        return name == DataSet::getDataSetServiceName() ? &data_ : nullptr;
    }

private:
    DataSet& data_;
    std::deque<Variables> scopes_;
};

}  // namespace tesk::host
