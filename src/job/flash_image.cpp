#include "flash_image.h"

#include "ines_image.h"
#include "job_files.h"
#include "param_lists.h"

#include <iterator>

namespace {

constexpr int kLargestTrainer = 512;

} // namespace

qint64 largest_flash_image()
{
    return qint64(kImageHeaderSize) + kLargestTrainer + largest_value(kPrgList) + largest_value(kChrList);
}

FlashImage load_flash_image(const QString &path)
{
    FlashImage image;
    image.file_length = job_file_length(path);
    if (image.file_length < 0)
        return image;
    if (image.file_length > largest_flash_image()) {
        image.outcome = FlashImageLoad::FileTooLarge;
        return image;
    }
    uint8_t header[kImageHeaderSize] = {};
    if (image.file_length < kImageHeaderSize) {
        image.needed = kImageHeaderSize;
        image.outcome = FlashImageLoad::Short;
        return image;
    }
    if (!load_job_file(path, 0, header, kImageHeaderSize))
        return image;
    if (ines_size_in_exponent_form(header)) {
        image.outcome = FlashImageLoad::ExponentSize;
        return image;
    }
    if (ines_prg_size(header) > largest_value(kPrgList) || ines_chr_size(header) > largest_value(kChrList) ||
        ines_size_needs_byte_9(header)) {
        image.outcome = FlashImageLoad::HeaderTooLarge;
        return image;
    }
    image.needed = ines_image_size(header);
    if (image.file_length < image.needed) {
        image.outcome = FlashImageLoad::Short;
        return image;
    }

    const uint32_t areas = uint32_t(ines_prg_size(header) + ines_chr_size(header));
    image.bytes.assign(std::begin(header), std::end(header));
    image.bytes.resize(kImageHeaderSize + size_t(areas));
    const uint32_t areas_start = uint32_t(kImageHeaderSize + ines_trainer_size(header));
    if (!load_job_file(path, areas_start, image.bytes.data() + kImageHeaderSize, areas)) {
        image.bytes.clear();
        return image;
    }
    image.outcome = FlashImageLoad::Loaded;
    return image;
}
