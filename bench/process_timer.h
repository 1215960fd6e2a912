// Measures a program as a whole process, the way its user meets it.
// Not for use from several threads at once, which would spoil the figures.
#pragma once

#include <string>
#include <vector>

namespace tesk::bench {

struct Cost {
    double milliseconds;
    double peakMegabytes;
};

/// Runs the command once, with its output thrown away. Throws `std::runtime_error` if it ends with a status above 1.
Cost measure(std::vector<std::string> command);

}  // namespace tesk::bench
