/*
 * Collects tables and notices in memory and streams them as one HTML document. write() alone
 * produces the markup: toString() runs it into a string without formatting and save() into a
 * QSaveFile with indentation, so the elements are the same in both. Titles, headers, notices and
 * cells go through xmlSafe() before they reach the writer. save() narrows the file's mode before
 * it writes and commits only once the writer reports no error.
 */
#include "common/sys_info/sys_info_report.h"

#include "base/save_file.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <utility>

namespace
{

// The report's own style sheet, one line as every report carries it.
const char kStyleSheet[] =
    "body { font-family: Tahoma, Arial, Verdana; font-size:12px; }"
    "h1 { font-size:14px;  }"
    "td, th { padding:3px; border:1px solid black; }"
    "th { font-weight:bold; }";

void writeText(QXmlStreamWriter* writer, const QString& name, const QString& text)
{
    writer->writeTextElement(name, SysInfoReport::xmlSafe(text));
}

}  // namespace

void SysInfoReport::addTable(Table table)
{
    tables_.append(std::move(table));
}

void SysInfoReport::addNotice(const QString& text)
{
    notices_.append(text);
}

void SysInfoReport::write(QXmlStreamWriter* writer) const
{
    // No writeStartDocument() comes first, so the output begins with this element and has no XML
    // declaration; the meta element below states the charset.
    writer->writeStartElement(QStringLiteral("html"));

    writer->writeStartElement(QStringLiteral("head"));
    writer->writeEmptyElement(QStringLiteral("meta"));
    writer->writeAttribute(QStringLiteral("http-equiv"), QStringLiteral("Content-Type"));
    writer->writeAttribute(QStringLiteral("content"), QStringLiteral("text/html; charset=utf-8"));
    writer->writeStartElement(QStringLiteral("style"));
    writer->writeAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
    // The writer escapes this text, but an HTML parser does not decode entities inside a style
    // element. The sheet must therefore stay free of <, > and &, and of non-ASCII characters.
    writer->writeCharacters(QString::fromLatin1(kStyleSheet));
    writer->writeEndElement();
    writeText(writer, QStringLiteral("title"), QStringLiteral("Document"));
    writer->writeEndElement();  // head

    writer->writeStartElement(QStringLiteral("body"));
    // Above the tables they speak of.
    for (const QString& notice : notices_) writeText(writer, QStringLiteral("p"), notice);
    bool first = true;
    for (const Table& table : tables_)
    {
        // Tables titled "A", "" and "B" give heading, table, line break, table, heading, table. An
        // untitled first table gets neither heading nor break.
        if (!table.title.isEmpty())
            writeText(writer, QStringLiteral("h1"), table.title);
        else if (!first)
            writer->writeEmptyElement(QStringLiteral("br"));
        first = false;

        writer->writeStartElement(QStringLiteral("table"));
        writer->writeAttribute(QStringLiteral("cellspacing"), QStringLiteral("0"));
        writer->writeAttribute(QStringLiteral("cellpadding"), QStringLiteral("0"));
        writer->writeAttribute(QStringLiteral("border"), QStringLiteral("1"));

        if (!table.columns.isEmpty())
        {
            writer->writeStartElement(QStringLiteral("tr"));
            for (const QString& column : table.columns)
                writeText(writer, QStringLiteral("th"), column);
            writer->writeEndElement();
        }

        for (const Row& row : table.rows)
        {
            writer->writeStartElement(QStringLiteral("tr"));
            // Cells follow the row's own values, not the columns: a row with fewer values than
            // headers is not padded.
            for (qsizetype i = 0; i < row.values.size(); ++i)
            {
                writer->writeStartElement(QStringLiteral("td"));
                if (i == 0)
                {
                    // Must come before the cell's text, as attributes can only follow the start
                    // tag. Only the first cell shows the depth: level 0 is bold, level 2 gets 2 *
                    // 15 = 30px.
                    writer->writeAttribute(
                        QStringLiteral("style"),
                        row.level == 0 ? QStringLiteral("font-weight: bold;")
                                       : QStringLiteral("padding-left: %1px;").arg(row.level * 15));
                }
                writer->writeCharacters(xmlSafe(row.values[i]));
                writer->writeEndElement();
            }
            writer->writeEndElement();  // tr
        }

        writer->writeEndElement();  // table
    }
    writer->writeEndElement();  // body
    writer->writeEndElement();  // html
}

QString SysInfoReport::toString() const
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(false);
    write(&writer);
    return text;
}

bool SysInfoReport::save(const QString& path, QString* error) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        if (error)
            *error = file.errorString();
        return false;
    }

    // QSaveFile gives the new file the old one's mode; a report is the user's alone whatever the
    // file it replaces allowed.
    if (fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0)
    {
        file.cancelWriting();
        if (error)
            *error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }

    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    // A negative indent counts tabs, so this is one tab per level.
    writer.setAutoFormattingIndent(-1);
    write(&writer);

    // A device that refused bytes leaves the writer in error; the document is then incomplete
    // and must not replace the old file.
    if (writer.hasError())
    {
        // Taken before cancelWriting(), which sets an error of its own on the file. The fixed text
        // covers a writer error that the file does not report.
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                    : QStringLiteral("Write error");
        file.cancelWriting();
        if (error)
            *error = reason;
        return false;
    }

    return commitSaveFile(&file, error);
}

namespace
{

// The length of the XML character at |i| (1 or 2 code units), or 0 when XML cannot carry it.
qsizetype xmlCharLength(const QString& text, qsizetype i)
{
    // |i| must be below the text's size.
    const QChar c = text[i];
    const char16_t u = c.unicode();
    if (u < 0x20)
        return (u == u'\t' || u == u'\n' || u == u'\r') ? 1 : 0;
    // The callers step over whole pairs, so a low surrogate met here has no high one before it.
    if (u == 0xFFFE || u == 0xFFFF || c.isLowSurrogate())
        return 0;
    if (c.isHighSurrogate())
        return (i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 0;
    return 1;
}

}  // namespace

// static
QString SysInfoReport::xmlSafe(const QString& text)
{
    // The first pass only looks for a bad character, so that text without one is returned with no
    // new string built.
    qsizetype i = 0;
    while (i < text.size())
    {
        const qsizetype length = xmlCharLength(text, i);
        if (length == 0)
            break;
        i += length;
    }
    if (i == text.size())
        return text;

    // Goes on from the first bad character. For "a", U+0001, "b" the loop above stops at 1, "a" is
    // copied, then U+FFFD and "b" are appended.
    QString result = text.first(i);
    while (i < text.size())
    {
        const qsizetype length = xmlCharLength(text, i);
        if (length == 0)
        {
            result.append(QChar(QChar::ReplacementCharacter));
            // Just one code unit is replaced: after an unpaired high surrogate the next character
            // is examined by itself and kept if valid.
            ++i;
            continue;
        }
        result.append(QStringView(text).sliced(i, length));
        i += length;
    }
    return result;
}
