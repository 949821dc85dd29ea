/*
 * Builds the JSON by which a tool describes itself: makeProperty() makes the members that a caller
 * collects and makeDefinition() puts into the input schema.
 */
#include "client/mcp/mcp_tool.h"

// static
QJsonObject McpTool::makeDefinition(const QString& name, const QString& description,
                                    const QJsonObject& properties, const QStringList& required)
{
    QJsonObject schema{{QStringLiteral("type"), QStringLiteral("object")},
                       {QStringLiteral("additionalProperties"), false}};
    // Without properties the schema admits only an empty object.
    if (!properties.isEmpty())
        schema.insert(QStringLiteral("properties"), properties);
    if (!required.isEmpty())
        schema.insert(QStringLiteral("required"), QJsonArray::fromStringList(required));
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("description"), description},
                       {QStringLiteral("inputSchema"), schema}};
}

// static
QJsonObject McpTool::makeProperty(const QString& type, const QString& description,
                                  const QJsonObject& more)
{
    // Starts from |more|, so a "type" or "description" in it is overwritten by the arguments.
    QJsonObject property = more;
    property.insert(QStringLiteral("type"), type);
    property.insert(QStringLiteral("description"), description);
    return property;
}
