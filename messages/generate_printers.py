#!/usr/bin/python3
"""protoc plugin: debug printers and Qt meta-type registrations of the session and router schemas,
and the wire shape of the schemas whose bytes are read before they are parsed.

The messages are compiled for the lite runtime, which has no reflection and no text format, so
the printers are written out here from the schema instead. For each schema in PRINTED it writes
messages/<schema>.h and messages/<schema>.cc, and once messages/message_meta_types.cc, which
registers the types of every printed schema.

The printed form: the message's innermost name and "(" as one item; every field in field-number
order (scalars always, sub-messages only when present, repeated fields as "name#", the index and
':' before each element); ')' last. Strings are quoted by the stream, bytes print as lowercase
hexadecimal text, enums by name. The few exceptions are in the tables below.

The wire shape (schemas in WIRE_SHAPED): every message of the schema gets a number,
kWireIndex<Message>, and wireField(index, number, &message) tells what field |number| of message
|index| holds: text (a string), bytes, a message of the schema (its number in |message|) or
anything else.

Usage: protoc --plugin=protoc-gen-fyrel=generate_printers.py --fyrel_out=<dir> <schemas>
"""

import sys

from google.protobuf import descriptor_pb2
from google.protobuf.compiler import plugin_pb2

FieldDescriptor = descriptor_pb2.FieldDescriptorProto

# Schemas (file base names) that have printers and register their types.
PRINTED = {
    "chat",
    "desktop_audio",
    "desktop_clipboard",
    "desktop_control",
    "desktop_cursor",
    "desktop_file",
    "desktop_power",
    "desktop_screen",
    "desktop_tools",
    "desktop_video",
    "file_transfer",
    "key_exchange",
    "peer",
    "router",
    "router_admin",
    "router_client",
    "router_manager",
    "router_peer",
    "router_sync",
    "system_info",
}

# Schemas whose wire shape is written out beside their printers.
WIRE_SHAPED = {
    "system_info",
}

# Fields that hold secrets: the label is followed by three asterisks, whatever the value.
MASKED = {
    "proto.control.Credentials.password",
    "proto.key_exchange.SrpServerKeyExchange.salt",
    "proto.router.ChangePasswordRequest.salt",
    "proto.router.ChangePasswordRequest.verifier",
    "proto.router.LoginResult.new_token",
    "proto.router.RelayCredentials.secret",
    "proto.router.SyncCredential.password",
    "proto.router.SyncLocalHost.password",
    "proto.router.SyncRouterHost.password",
    "proto.router.SyncStorageKey.data",
    "proto.router.SyncStorageKey.salt",
    "proto.router.SyncStorageKey.verifier",
    "proto.router.TwoFactorChallenge.otpauth_uri",
    "proto.router.TwoFactorResponse.token",
    "proto.router.TwoFactorResponse.totp_code",
    "proto.router.User.salt",
    "proto.router.User.verifier",
    # Product keys.
    "proto.system_info.OperatingSystem.key",
    "proto.system_info.Licenses.License.Field.value",
}

# Enums that get no printer and no registration; fields of these types print as plain numbers.
UNPRINTED_ENUMS = {
    "proto.file_transfer.DriveList.Item.Type",
    # Of the system-information enums only the power source, the battery status and the paging
    # direction print by name.
    "proto.system_info.Drivers.Driver.StartupType",
    "proto.system_info.Drivers.Driver.Status",
    "proto.system_info.EventLogs.Event.Level",
    "proto.system_info.EventLogs.Event.Type",
    "proto.system_info.Licenses.License.Field.Type",
    "proto.system_info.Monitors.Monitor.InputSignalType",
    "proto.system_info.PhysicalDrives.Drive.BusType",
    "proto.system_info.PhysicalDrives.Drive.MediaType",
    "proto.system_info.Processor.Cache.Type",
    "proto.system_info.Services.Service.StartupType",
    "proto.system_info.Services.Service.Status",
}

CPP_KEYWORDS = {
    "alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char",
    "class", "const", "continue", "default", "delete", "do", "double", "else", "enum",
    "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline",
    "int", "long", "mutable", "namespace", "new", "not", "operator", "or", "private",
    "protected", "public", "register", "return", "short", "signed", "sizeof", "static",
    "struct", "switch", "template", "this", "throw", "true", "try", "typedef", "typeid",
    "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "while", "xor",
}

HEADER_NOTE = "// Generated from {proto} by messages/generate_printers.py; do not edit.\n"


def schema_name(proto_file):
    return proto_file.rsplit("/", 1)[-1][: -len(".proto")]


def register_function(schema):
    """The registration function of |schema|: several schemas share one package (and with it one
    namespace), so the name carries the schema's."""
    return "register%sMetaTypes" % "".join(part.capitalize() for part in schema.split("_"))


def accessor(field):
    name = field.name.lower()
    return name + "_" if name in CPP_KEYWORDS else name


class Type:
    """One message or enum, under its proto name and its generated C++ names."""

    def __init__(self, package, path, descriptor, is_enum):
        self.package = package
        self.path = path  # names from the outermost message inwards
        self.descriptor = descriptor
        self.is_enum = is_enum

    @property
    def full_name(self):
        return self.package + "." + ".".join(self.path)

    @property
    def namespace(self):
        return "::".join(self.package.split("."))

    @property
    def cpp_name(self):  # relative to the namespace: Status_Code
        return "_".join(self.path)

    @property
    def qualified(self):  # proto::chat::Status_Code
        return self.namespace + "::" + self.cpp_name

    @property
    def nested_qualified(self):  # proto::chat::Status::Code
        return self.namespace + "::" + "::".join(self.path)


def collect(file_descriptor):
    types = []

    def walk(messages, outer):
        for message in messages:
            path = outer + [message.name]
            walk(message.nested_type, path)
            for enum in message.enum_type:
                types.append(Type(file_descriptor.package, path + [enum.name], enum, True))
            types.append(Type(file_descriptor.package, path, message, False))

    for enum in file_descriptor.enum_type:
        types.append(Type(file_descriptor.package, [enum.name], enum, True))
    walk(file_descriptor.message_type, [])
    return types


def enum_has_printer(full_name):
    return full_name not in UNPRINTED_ENUMS


def value_expression(field, getter):
    """The insertion that writes one value of |field| read by |getter|."""
    if field.type == FieldDescriptor.TYPE_BYTES:
        return "printableBytes(%s)" % getter
    if field.type == FieldDescriptor.TYPE_STRING:
        return "QString::fromStdString(%s)" % getter
    if field.type == FieldDescriptor.TYPE_ENUM:
        if enum_has_printer(field.type_name.lstrip(".")):
            return getter
        return "static_cast<int>(%s)" % getter
    # Messages print through their own printer; integers, bool and floats as the stream does.
    return getter


def message_printer(t, masked_seen):
    message = t.descriptor
    lines = []
    lines.append("QDebug operator<<(QDebug out, const %s& message)" % t.cpp_name)
    lines.append("{")
    lines.append('    out << "%s(";' % t.path[-1])
    for field in sorted(message.field, key=lambda f: f.number):
        full_field = t.full_name + "." + field.name
        masked = full_field in MASKED
        if masked:
            masked_seen.add(full_field)
        name = accessor(field)
        repeated = field.label == FieldDescriptor.LABEL_REPEATED
        is_message = field.type == FieldDescriptor.TYPE_MESSAGE
        if repeated:
            value = '"***"' if masked else value_expression(field, "message.%s(i)" % name)
            lines.append("    for (int i = 0; i < message.%s_size(); ++i)" % name)
            lines.append("        out << \"%s#\" << i << ':' << %s;" % (field.name, value))
        elif is_message:
            lines.append("    if (message.has_%s())" % name)
            lines.append('        out << "%s:" << message.%s();' % (field.name, name))
        else:
            value = '"***"' if masked else value_expression(field, "message.%s()" % name)
            lines.append('    out << "%s:" << %s;' % (field.name, value))
    if not any("message." in line for line in lines):
        # Every field masked (or none at all): the printer never looks at the value.
        lines.insert(2, "    Q_UNUSED(message);")
    lines.append("    out << ')';")
    lines.append("    return out;")
    lines.append("}")
    return "\n".join(lines)


def enum_printer(t):
    lines = []
    lines.append("QDebug operator<<(QDebug out, %s value)" % t.cpp_name)
    lines.append("{")
    lines.append("    switch (static_cast<int>(value))")
    lines.append("    {")
    seen = set()
    for value in t.descriptor.value:
        if value.number in seen:
            continue
        seen.add(value.number)
        lines.append("        case %d:" % value.number)
        lines.append('            out << "%s";' % value.name)
        lines.append("            return out;")
    lines.append("        default:")
    lines.append('            out << "%s(UNKNOWN)";' % t.qualified)
    lines.append("            return out;")
    lines.append("    }")
    lines.append("}")
    return "\n".join(lines)


def registrations(t):
    """The names under which |t| is registered."""
    if t.is_enum:
        if not enum_has_printer(t.full_name):
            return []
        names = [t.qualified]
        if len(t.path) > 1:
            names.append(t.nested_qualified)
        return names
    # A nested message only under its nested form.
    return [t.nested_qualified]


def wire_shape_header(messages):
    lines = []
    lines.append("// The shape of this schema's messages on the wire, for code that reads their bytes without")
    lines.append("// parsing them (the lite runtime has no descriptors).")
    lines.append("enum class WireField")
    lines.append("{")
    lines.append("    OTHER,    // a number, or a field number the message does not have")
    lines.append("    TEXT,     // a string")
    lines.append("    BYTES,")
    lines.append("    MESSAGE,  // a message of this schema")
    lines.append("};")
    lines.append("")
    lines.append("// The number of message T in wireField.")
    lines.append("template <typename T>")
    lines.append("inline constexpr int kWireIndex = -1;")
    for index, t in enumerate(messages):
        lines.append("template <>")
        lines.append("inline constexpr int kWireIndex<%s> = %d;" % (t.cpp_name, index))
    lines.append("")
    lines.append("// What field |number| of message |index| holds; for a message, |*message| gets its number.")
    lines.append("WireField wireField(int index, int number, int* message);")
    lines.append("")
    return lines


def wire_shape_source(messages):
    numbers = {"." + t.full_name: index for index, t in enumerate(messages)}
    lines = []
    lines.append("WireField wireField(int index, int number, int* message)")
    lines.append("{")
    lines.append("    switch (index)")
    lines.append("    {")
    for index, t in enumerate(messages):
        cases = []
        for field in sorted(t.descriptor.field, key=lambda f: f.number):
            if field.type == FieldDescriptor.TYPE_STRING:
                cases.append((field.number, ["return WireField::TEXT;"]))
            elif field.type == FieldDescriptor.TYPE_BYTES:
                cases.append((field.number, ["return WireField::BYTES;"]))
            elif field.type == FieldDescriptor.TYPE_MESSAGE and field.type_name in numbers:
                cases.append((field.number, ["*message = %d;" % numbers[field.type_name],
                                             "return WireField::MESSAGE;"]))
        if not cases:
            continue
        lines.append("        case %d:  // %s" % (index, t.cpp_name))
        lines.append("            switch (number)")
        lines.append("            {")
        for number, body in cases:
            lines.append("                case %d:" % number)
            for statement in body:
                lines.append("                    " + statement)
        lines.append("                default:")
        lines.append("                    return WireField::OTHER;")
        lines.append("            }")
    lines.append("        default:")
    lines.append("            return WireField::OTHER;")
    lines.append("    }")
    lines.append("}")
    return lines


def generate_schema(file_descriptor, printed_files):
    schema = schema_name(file_descriptor.name)
    types = collect(file_descriptor)
    namespace = types[0].namespace if types else "::".join(file_descriptor.package.split("."))
    guard = "MESSAGES_%s_H" % schema.upper()
    enums = [t for t in types if t.is_enum and enum_has_printer(t.full_name)]
    messages = [t for t in types if not t.is_enum]

    header = [HEADER_NOTE.format(proto=file_descriptor.name)]
    header.append("#ifndef %s\n#define %s\n" % (guard, guard))
    header.append('#include "messages/%s.pb.h"' % schema)
    for dependency in file_descriptor.dependency:
        if schema_name(dependency) in printed_files:
            header.append('#include "messages/%s.h"' % schema_name(dependency))
    header.append("\n#include <QDebug>\n")
    header.append("namespace %s {\n" % namespace)
    header.append("// Debug printers: the form every log line of this schema uses.")
    for t in enums:
        header.append("QDebug operator<<(QDebug out, %s value);" % t.cpp_name)
    for t in messages:
        header.append("QDebug operator<<(QDebug out, const %s& message);" % t.cpp_name)
    header.append("")
    header.append("// Registers every message and enum of this schema with Qt's meta-type system. Runs")
    header.append("// during static initialisation already; calling it again does nothing new.")
    header.append("void %s();" % register_function(schema))
    header.append("")
    if schema in WIRE_SHAPED:
        header.extend(wire_shape_header(messages))
    header.append("} // namespace %s\n" % namespace)
    header.append("#endif // %s\n" % guard)

    masked_seen = set()
    source = [HEADER_NOTE.format(proto=file_descriptor.name)]
    source.append('#include "messages/%s.h"\n' % schema)
    source.append('#include "messages/printable_bytes.h"\n')
    source.append("#include <QMetaType>\n")
    source.append("namespace %s {\n" % namespace)
    for t in enums:
        source.append(enum_printer(t) + "\n")
    for t in messages:
        source.append(message_printer(t, masked_seen) + "\n")
    source.append("void %s()" % register_function(schema))
    source.append("{")
    for t in types:
        for name in registrations(t):
            source.append('    qRegisterMetaType<%s>("%s");' % (t.qualified, name))
    source.append("}\n")
    if schema in WIRE_SHAPED:
        source.append("\n".join(wire_shape_source(messages)) + "\n")
    source.append("namespace {\n")
    source.append("// Before main, so that queued signals and QVariant can carry the types from the start.")
    source.append("const bool kMetaTypesRegistered = (%s(), true);\n" % register_function(schema))
    source.append("} // namespace\n")
    source.append("} // namespace %s" % namespace)
    return schema, "\n".join(header), "\n".join(source) + "\n", masked_seen


def main():
    request = plugin_pb2.CodeGeneratorRequest.FromString(sys.stdin.buffer.read())
    response = plugin_pb2.CodeGeneratorResponse()
    files = {f.name: f for f in request.proto_file}
    printed = []
    masked_seen = set()
    for name in request.file_to_generate:
        if schema_name(name) not in PRINTED:
            continue
        schema, header, source, masked = generate_schema(files[name], PRINTED)
        masked_seen |= masked
        printed.append((schema, files[name].package))
        out = response.file.add()
        out.name = "messages/%s.h" % schema
        out.content = header
        out = response.file.add()
        out.name = "messages/%s.cc" % schema
        out.content = source

    # A table entry that matches no field would silently print a secret: refuse to build.
    requested = {schema_name(n) for n in request.file_to_generate}
    if PRINTED <= requested:
        missing = MASKED - masked_seen
        if missing:
            response.error = "masked fields not found: " + ", ".join(sorted(missing))
        enums = {t.full_name for n in request.file_to_generate for t in collect(files[n])
                 if t.is_enum}
        stray = UNPRINTED_ENUMS - enums
        if stray:
            response.error = "unprinted enums not found: " + ", ".join(sorted(stray))

    aggregate = [HEADER_NOTE.format(proto="every printed schema")]
    aggregate.append('#include "messages/message_meta_types.h"\n')
    for schema, _ in sorted(printed):
        aggregate.append('#include "messages/%s.h"' % schema)
    aggregate.append("\nvoid registerMessageMetaTypes()\n{")
    for schema, package in sorted(printed):
        aggregate.append("    %s::%s();" % ("::".join(package.split(".")), register_function(schema)))
    aggregate.append("}")
    out = response.file.add()
    out.name = "messages/message_meta_types.cc"
    out.content = "\n".join(aggregate) + "\n"

    sys.stdout.buffer.write(response.SerializeToString())


if __name__ == "__main__":
    main()
