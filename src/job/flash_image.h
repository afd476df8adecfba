#pragma once

#include <QString>
#include <cstdint>
#include <vector>

/// How loading an image for FLASH ended.
enum class FlashImageLoad { Loaded, Unreadable, FileTooLarge, ExponentSize, HeaderTooLarge, Short };

/// An image as FLASH loads it: never more than the largest image the panel
/// allows, and only what its header says the cartridge gets.
struct FlashImage {
    FlashImageLoad outcome = FlashImageLoad::Unreadable;
    /// Loaded: the header, then the PRG and CHR areas it names; a trainer
    /// is left out, so none of its bytes can be flashed as PRG.
    std::vector<uint8_t> bytes;
    qint64 file_length = 0;
    /// Short: the bytes the header asks of the file, trainer included.
    qint64 needed = 0;
};

/// The largest image file FLASH takes: header, trainer and the largest PRG
/// and CHR areas of the panel's lists.
qint64 largest_flash_image();

/// Loads the image file at path for FLASH. A file larger than
/// largest_flash_image, or whose header names more PRG or CHR than the
/// panel offers, is refused before anything is allocated for it.
FlashImage load_flash_image(const QString &path);
