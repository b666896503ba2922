#pragma once
// The loaded Global table's value of a key, or none when the table has no
// such row: what the application's settings service answers (QX_App's
// `global`), shared by the client and the programs that load the tables
// themselves.
#include <optional>

#include "framework/QX_Enum.h"

std::optional<float> FindTbGlobal(Skerry::QX_Enum::eGlobal key);
