#ifndef CLIENT_MCP_MCP_TOOL_H
#define CLIENT_MCP_MCP_TOOL_H

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

// The base of every MCP tool: a name, a definition for "tools/list" and a call that answers
// through its reply exactly once, before it returns or later from the GUI thread's event loop.
// Tools keep no state, so one instance serves overlapping calls.
//
// GUI thread; owned by the McpController's registry.
class McpTool
{
public:
    // The one way a tool answers. Copyable, so a tool that waits keeps a copy; calling it only
    // queues the answer, so it is safe from any thread. An empty |image| sends no picture.
    class Reply
    {
    public:
        using Function = std::function<void(bool ok, const QString& text, const QByteArray& image)>;

        explicit Reply(Function function) : function_(std::move(function)) {}

        void operator()(bool ok, const QString& text, const QByteArray& image = QByteArray()) const
        {
            if (function_)
                function_(ok, text, image);
        }

    private:
        Function function_;
    };

    // What a tool answers, when it works its answer out away from the reply (another thread).
    struct Answer
    {
        bool ok = false;
        QString text;
    };

    virtual ~McpTool() = default;

    virtual QString name() const = 0;
    virtual QJsonObject definition() const = 0;
    virtual void call(const QJsonObject& arguments, Reply reply) = 0;

protected:
    // A definition with the schema every tool shares: an object that admits only |properties|,
    // of which |required| must be given. Empty members are left out.
    static QJsonObject makeDefinition(const QString& name, const QString& description,
                                      const QJsonObject& properties = QJsonObject(),
                                      const QStringList& required = QStringList());
    // One member of "properties": its JSON type, its description and any further members.
    static QJsonObject makeProperty(const QString& type, const QString& description,
                                    const QJsonObject& more = QJsonObject());
};

#endif  // CLIENT_MCP_MCP_TOOL_H
