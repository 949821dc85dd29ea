#include "client/ui/desktop/tool_entries.h"

#include "base/logging.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace
{

bool isPng(const QByteArray& data)
{
    static const char kPng[] = "\x89PNG\r\n\x1a\n";
    return data.startsWith(QByteArray::fromRawData(kPng, sizeof(kPng) - 1));
}

// The format of |data| by its signature; empty for anything else.
QByteArray iconFormat(const QByteArray& data)
{
    if (isPng(data))
        return QByteArrayLiteral("png");
    if (data.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    // Reserved 0, type 1 (icon), then at least one image.
    if (data.size() >= 6 && data[0] == 0 && data[1] == 0 && data[2] == 1 && data[3] == 0 &&
        (data[4] != 0 || data[5] != 0))
        return QByteArrayLiteral("ico");
    return QByteArray();
}

// PNG through libpng's simplified reader, which keeps what it finds wrong with the data in the
// image record: Qt's PNG reader leaves libpng's error handler in place, which writes a line to
// standard error for every broken icon a host sends.
QImage decodePng(const QByteArray& data, int max_side)
{
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.constData(), size_t(data.size())))
        return QImage();
    if (png.width > png_uint_32(max_side) || png.height > png_uint_32(max_side))
    {
        png_image_free(&png);
        return QImage();
    }

    png.format = PNG_FORMAT_RGBA;
    QImage image(int(png.width), int(png.height), QImage::Format_RGBA8888);
    if (image.isNull())
    {
        png_image_free(&png);
        return QImage();
    }
    // Frees what the reader holds, also when it fails.
    if (!png_image_finish_read(&png, nullptr, image.bits(), png_int_32(image.bytesPerLine()),
                               nullptr))
    {
        return QImage();
    }
    return image;
}

// The bytes of the first image of an ICO file, the one the reader shows, as far as the file
// holds them; empty when its directory entry is cut short or points past the end.
QByteArray firstIcoImage(const QByteArray& data)
{
    // A 6-byte header, then 16-byte entries with the image's size at 8 and its offset at 12.
    constexpr int kEntry = 6;
    if (data.size() < kEntry + 16)
        return QByteArray();
    const auto read32 = [&data](int at)
    {
        quint32 value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | quint8(data[at + i]);
        return value;
    };
    const quint32 size = read32(kEntry + 8);
    const quint32 offset = read32(kEntry + 12);
    if (offset >= quint32(data.size()))
        return QByteArray();
    return data.mid(qsizetype(offset), qsizetype(std::min<quint32>(size, INT32_MAX)));
}

}  // namespace

ToolEntries::ToolEntries(const proto::tools::ToolList& list)
{
    if (list.script_size() > kMaxScripts)
    {
        LOG(LS_WARNING) << "Script list cut to" << kMaxScripts << "of" << list.script_size()
                        << "scripts";
    }
    for (int i = 0; i < list.script_size() && i < kMaxScripts; ++i)
    {
        const proto::tools::Script& script = list.script(i);
        scripts_.append(
            Script{script.id(), cut(script.name()), cut(script.description()), script.confirm()});
    }

    if (list.tool_size() > kMaxTools)
        LOG(LS_WARNING) << "Tool list cut to" << kMaxTools << "of" << list.tool_size() << "tools";
    // A host that gives many tools the same icon has it decoded once, and its tools share the
    // one image (and so one icon in the menu).
    QHash<QByteArray, QImage> decoded;
    for (int i = 0; i < list.tool_size() && i < kMaxTools; ++i)
    {
        const proto::tools::Tool& tool = list.tool(i);
        const QByteArray bytes =
            QByteArray::fromRawData(tool.icon().data(), qsizetype(tool.icon().size()));
        auto icon = decoded.constFind(bytes);
        if (icon == decoded.cend())
            icon = decoded.insert(QByteArray(bytes), decodeIcon(bytes));
        tools_.append(Tool{tool.id(), cut(tool.name()), *icon});
    }
}

// static
QImage ToolEntries::decodeIcon(const QByteArray& data)
{
    const QByteArray format = iconFormat(data);
    if (format.isEmpty())
        return QImage();
    if (format == "png")
        return decodePng(data, kMaxIconSide);
    if (format == "ico")
    {
        // Qt's icon reader hands a PNG image inside the file to its PNG reader as well.
        const QByteArray first = firstIcoImage(data);
        if (isPng(first))
            return decodePng(first, kMaxIconSide);
    }

    QByteArray bytes(data);  // The buffer must not outlive a raw view.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);

    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxIconSide || size.height() > kMaxIconSide)
        return QImage();

    QImage image;
    if (!reader.read(&image) || image.isNull())
        return QImage();
    // A header that lied about the size.
    if (image.width() > kMaxIconSide || image.height() > kMaxIconSide)
        return QImage();
    return image;
}

// static
QString ToolEntries::cut(const std::string& utf8)
{
    QString text = QString::fromStdString(utf8);
    if (text.size() > kMaxTextLength)
        text.truncate(kMaxTextLength);
    return text;
}
