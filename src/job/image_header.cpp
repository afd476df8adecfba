#include "image_header.h"

#include "ines_image.h"
#include "job_files.h"

ImageHeader read_image_header(const QString &path)
{
    ImageHeader result;
    uint8_t header[kImageHeaderSize] = {};
    if (!load_job_file(path, 0, header, kImageHeaderSize))
        return result;
    if (!has_ines_mark(header)) {
        result.check = ImageHeaderCheck::NotInes;
        return result;
    }
    result.mapper = ines_mapper(header);
    result.check = result.mapper > 255 ? ImageHeaderCheck::MapperAbove255 : ImageHeaderCheck::Ines;
    return result;
}
