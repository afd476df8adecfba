#pragma once

#include <QString>

/// What the header of an image chosen for flashing says.
enum class ImageHeaderCheck { Ines, TooShort, NotInes, MapperAbove255 };

struct ImageHeader {
    ImageHeaderCheck check = ImageHeaderCheck::TooShort;
    int mapper = 0; ///< the header's mapper number, when check is Ines
};

/// Reads the first 16 bytes of the file at path: fewer (or an unreadable
/// file) are TooShort, bytes without the iNES mark NotInes, a NES 2.0
/// mapper number that no script can have MapperAbove255.
ImageHeader read_image_header(const QString &path);
