#pragma once
#include <vector>
#include <QString>
namespace velmo::shared {

/// Registers "<name>_resources.rcc" from the program's folder for each name, in order, at the
/// resource root. The first pack that is missing or that Qt cannot register is logged at
/// critical level and ends the loop with std::runtime_error carrying the same message.
void registerResourcesBinaryFiles(const std::vector<QString> &names);

} // namespace velmo::shared
