// quorvel-cli: create, read and judge passwords from the command line, one at a time or in bulk.
#pragma once

#include <string>
#include <vector>

namespace quorvel {

// The arguments after the program's name. argumentsAreUtf8: they came from the system as UTF-16
// and were made UTF-8 (Windows), so --encoding does not apply to them. Returns the exit status.
int RunCli(const std::vector<std::string>& arguments, bool argumentsAreUtf8);

}  // namespace quorvel
