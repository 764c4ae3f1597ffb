// The one error a resource script can raise: its message names the file and
// the line ("quira-vk.rc:12: unknown control statement FOO").
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class ResourceError : public std::runtime_error {
public:
    ResourceError(std::string_view fileName, int line, std::string_view detail)
        : std::runtime_error(std::string(fileName) + ":" + std::to_string(line) + ": " + std::string(detail)),
          fileName_(fileName),
          line_(line),
          detail_(detail)
    {}

    const std::string& fileName() const { return fileName_; }
    int line() const { return line_; }
    const std::string& detail() const { return detail_; }

private:
    std::string fileName_;
    int line_;
    std::string detail_;
};
