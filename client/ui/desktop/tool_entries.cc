#include "client/ui/desktop/tool_entries.h"

#include <QBuffer>
#include <QImageReader>

namespace
{

// The format of |data| by its signature; empty for anything else.
QByteArray iconFormat(const QByteArray& data)
{
    static const char kPng[] = "\x89PNG\r\n\x1a\n";
    if (data.startsWith(QByteArray::fromRawData(kPng, sizeof(kPng) - 1)))
        return QByteArrayLiteral("png");
    if (data.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    // Reserved 0, type 1 (icon), then at least one image.
    if (data.size() >= 6 && data[0] == 0 && data[1] == 0 && data[2] == 1 && data[3] == 0 &&
        (data[4] != 0 || data[5] != 0))
        return QByteArrayLiteral("ico");
    return QByteArray();
}

}  // namespace

ToolEntries::ToolEntries(const proto::tools::ToolList& list)
{
    for (int i = 0; i < list.script_size() && i < kMaxScripts; ++i)
    {
        const proto::tools::Script& script = list.script(i);
        scripts_.append(
            Script{script.id(), cut(script.name()), cut(script.description()), script.confirm()});
    }

    for (int i = 0; i < list.tool_size() && i < kMaxTools; ++i)
    {
        const proto::tools::Tool& tool = list.tool(i);
        tools_.append(Tool{tool.id(), cut(tool.name()),
                           decodeIcon(QByteArray::fromRawData(tool.icon().data(),
                                                              qsizetype(tool.icon().size())))});
    }
}

// static
QImage ToolEntries::decodeIcon(const QByteArray& data)
{
    const QByteArray format = iconFormat(data);
    if (format.isEmpty())
        return QImage();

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
