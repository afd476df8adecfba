#include "dump_report.h"

#include "crc32.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString crc_text(uint32_t crc)
{
    return QStringLiteral("%1").arg(crc, 8, 16, QLatin1Char('0'));
}

QJsonObject area_object(const AreaHashes &area)
{
    return {{"size", qint64(area.size)}, {"crc32", crc_text(area.crc)}, {"sha1", sha1_text(area.sha1)}};
}

QString timing_text(ConsoleTiming timing)
{
    switch (timing) {
    case ConsoleTiming::Pal: return QStringLiteral("PAL");
    case ConsoleTiming::Multiple: return QStringLiteral("NTSC and PAL");
    default: return QStringLiteral("NTSC");
    }
}

QString mirroring_text(int code)
{
    switch (code) {
    case 0: return QStringLiteral("vertical");
    case 1: return QStringLiteral("horizontal");
    case 4: return QStringLiteral("four-screen");
    default: return QStringLiteral("mapper");
    }
}

QString proof_text(DumpProof proof)
{
    switch (proof) {
    case DumpProof::ReadsAgree: return QStringLiteral("two reads agree");
    case DumpProof::Catalogue: return QStringLiteral("catalogued known-good dump");
    case DumpProof::None: break;
    }
    return QStringLiteral("none");
}

} // namespace

AreaHashes area_hashes(const uint8_t *data, uint32_t size)
{
    return {size, crc32(data, size), sha1(data, size)};
}

QString sha1_text(const Sha1Digest &digest)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(digest.data()), int(digest.size())).toHex());
}

QByteArray dump_report_json(const DumpFacts &facts)
{
    const Nes2Board &b = facts.board;
    QJsonObject board{{"mapper", b.mapper},
                      {"submapper", b.submapper},
                      {"mirroring", mirroring_text(b.mirroring)},
                      {"prg_ram", b.prg_ram},
                      {"prg_nvram", b.prg_nvram},
                      {"chr_ram", b.chr_ram},
                      {"chr_nvram", b.chr_nvram},
                      {"timing", timing_text(b.timing)}};
    board.insert("pcb", facts.pcb.isEmpty() ? QJsonValue() : QJsonValue(facts.pcb));
    const QByteArray header(reinterpret_cast<const char *>(facts.header), kImageHeaderSize);
    const QJsonObject record{
        {"program", facts.program},
        {"date", facts.when.toUTC().toString(Qt::ISODate)},
        {"release", facts.release.isEmpty() ? QJsonValue() : QJsonValue(facts.release)},
        {"board", board},
        {"header", QJsonObject{{"format", facts.nes2 ? "NES 2.0" : "iNES 1.0"},
                               {"bytes", QString::fromLatin1(header.toHex(' '))}}},
        {"prg", area_object(facts.prg)},
        {"chr", area_object(facts.chr)},
        {"rom", area_object(facts.rom)},
        {"reads", facts.proof == DumpProof::ReadsAgree ? 2 : 1},
        {"verified_by", proof_text(facts.proof)},
    };
    return QJsonDocument(record).toJson(QJsonDocument::Indented);
}
