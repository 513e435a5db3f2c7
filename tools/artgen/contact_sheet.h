// Contact sheets: every picture of a folder on pages read at normal size
// (FOLDER-1.png and on), each with its name and size, on a checkerboard that
// shows transparency. For reviewing the art.
#pragma once

#include "picture.h"

#include <filesystem>

namespace art {

bool writeContactSheets(const PictureList& list, const std::filesystem::path& root,
                        const std::filesystem::path& sheetDir);

}  // namespace art
