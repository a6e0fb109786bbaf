// Shows an artist all the pictures of one sheet, labelled.
#pragma once

#include <string>

namespace tidehall::baker {

struct ContactSheetOptions {
    std::string sheetFile;
    std::string pngFile;
    std::string only;  // just the pictures whose path holds this text
    double zoom = 1;
    std::string cacheFolder;
};

// False after a fault, which is logged.
bool WriteContactSheet(const ContactSheetOptions& options);

}  // namespace tidehall::baker
