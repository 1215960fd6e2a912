// Runs the built teskhost as a user would: from a shell, in a directory that belongs to the test alone.
// GoogleTest owns the fixture; one thread uses it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "tests/host/scratch_directory.h"

namespace tesk::e2e {

struct Finished {
    /// The exit status, or 128 plus the number of the signal that ended the program.
    int status = 0;
    std::string out;
    std::string err;
};

struct Edit {
    std::string_view from;
    std::string_view to;
};

/// Names a tax office other than that of the tax number, which is block error 10010.
inline constexpr Edit kWrongReceiver{">9181<", ">9182<"};

/// The text of examples/minimal.xml with some passages replaced. Throws if one of them is not there.
std::string minimalSubmission(std::initializer_list<Edit> edits = {});

class Teskhost : public testing::Test {
protected:
    /// Runs a shell command, to which `teskhost` is the built program and `$EXAMPLES` the folder of examples.
    Finished run(const std::string& command) const;

    void save(const std::string& name, std::string_view content) const;
    std::string load(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    host::ScratchDirectory directory_;
    host::ScratchDirectory streams_;
};

}  // namespace tesk::e2e
