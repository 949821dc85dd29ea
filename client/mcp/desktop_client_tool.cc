#include "client/mcp/desktop_client_tool.h"

#include "client/mcp/desktop_client_input.h"
#include "client/mcp/mcp_utils.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QTimer>

namespace
{

// Mask bits of proto::input::MouseEvent.
constexpr quint32 kLeftButton = 1;
constexpr quint32 kMiddleButton = 2;
constexpr quint32 kRightButton = 4;
constexpr quint32 kWheelUp = 8;
constexpr quint32 kWheelDown = 16;
constexpr quint32 kWheelLeft = 128;
constexpr quint32 kWheelRight = 256;

QStringList actions()
{
    return {
        QStringLiteral("screenshot"),    QStringLiteral("move"),   QStringLiteral("click"),
        QStringLiteral("double_click"),  QStringLiteral("drag"),   QStringLiteral("scroll"),
        QStringLiteral("key"),           QStringLiteral("type"),   QStringLiteral("list_screens"),
        QStringLiteral("select_screen"), QStringLiteral("sign_in")};
}

QJsonArray stringArray(std::initializer_list<const char*> names)
{
    QJsonArray array;
    for (const char* name : names) array.append(QString::fromLatin1(name));
    return array;
}

QJsonObject minimum(int value)
{
    return QJsonObject{{QStringLiteral("minimum"), value}};
}

// The button of click, double_click and drag; nothing for a member that names none.
std::optional<quint32> buttonArgument(const QJsonObject& arguments)
{
    if (!arguments.contains(QStringLiteral("button")))
        return kLeftButton;
    const QString button = arguments.value(QStringLiteral("button")).toString();
    if (button == QLatin1String("left"))
        return kLeftButton;
    if (button == QLatin1String("right"))
        return kRightButton;
    if (button == QLatin1String("middle"))
        return kMiddleButton;
    return std::nullopt;
}

QString screensText(const proto::screen::ScreenList& list)
{
    QJsonArray screens;
    for (const proto::screen::Screen& screen : list.screen())
    {
        screens.append(
            QJsonObject{{QStringLiteral("screen_id"), static_cast<qint64>(screen.id())},
                        {QStringLiteral("title"), QString::fromStdString(screen.title())},
                        {QStringLiteral("x"), screen.position().x()},
                        {QStringLiteral("y"), screen.position().y()},
                        {QStringLiteral("width"), screen.resolution().width()},
                        {QStringLiteral("height"), screen.resolution().height()},
                        {QStringLiteral("primary"), screen.id() == list.primary_screen()},
                        {QStringLiteral("current"), screen.id() == list.current_screen()}});
    }
    return jsonText(QJsonObject{{QStringLiteral("screens"), screens}});
}

}  // namespace

QString DesktopClientTool::name() const
{
    return QStringLiteral("desktop_client");
}

QJsonObject DesktopClientTool::definition() const
{
    const QJsonObject properties{
        {QStringLiteral("client_id"),
         makeProperty(QStringLiteral("integer"),
                      QStringLiteral("Id of a desktop client window from list_clients."))},
        {QStringLiteral("action"),
         makeProperty(
             QStringLiteral("string"),
             QStringLiteral(
                 "screenshot returns the picture of the remote desktop that the user sees in the "
                 "window. move, click, double_click and scroll act at x, y. drag presses the "
                 "button at x, y, moves to to_x, to_y and releases the button there. key presses "
                 "keys, type enters text. list_screens returns the monitors of the host, "
                 "select_screen shows the monitor screen_id in the window. sign_in signs in to "
                 "the login or lock screen of the host with the saved credentials that are "
                 "chosen for it in Fyrel Client, the credentials are not shown to you."),
             QJsonObject{{QStringLiteral("enum"), QJsonArray::fromStringList(actions())}})},
        {QStringLiteral("x"),
         makeProperty(
             QStringLiteral("integer"),
             QStringLiteral("Horizontal position in the pixels of the picture from screenshot."),
             minimum(0))},
        {QStringLiteral("y"),
         makeProperty(
             QStringLiteral("integer"),
             QStringLiteral("Vertical position in the pixels of the picture from screenshot."),
             minimum(0))},
        {QStringLiteral("to_x"),
         makeProperty(QStringLiteral("integer"), QStringLiteral("Horizontal end position of drag."),
                      minimum(0))},
        {QStringLiteral("to_y"),
         makeProperty(QStringLiteral("integer"), QStringLiteral("Vertical end position of drag."),
                      minimum(0))},
        {QStringLiteral("button"),
         makeProperty(
             QStringLiteral("string"),
             QStringLiteral("Button of click, double_click and drag. left by default."),
             QJsonObject{{QStringLiteral("enum"), stringArray({"left", "right", "middle"})}})},
        {QStringLiteral("direction"),
         makeProperty(
             QStringLiteral("string"), QStringLiteral("Direction of scroll."),
             QJsonObject{{QStringLiteral("enum"), stringArray({"up", "down", "left", "right"})}})},
        {QStringLiteral("amount"),
         makeProperty(QStringLiteral("integer"),
                      QStringLiteral("Number of wheel steps of scroll. 3 by default."),
                      QJsonObject{{QStringLiteral("minimum"), 1},
                                  {QStringLiteral("maximum"), kMaxScrollAmount}})},
        {QStringLiteral("keys"),
         makeProperty(
             QStringLiteral("string"),
             QStringLiteral(
                 "Key of key with its modifiers joined by +, for example ctrl+c, alt+f4, "
                 "ctrl+shift+escape, win+e or enter. The modifiers are ctrl, shift, alt and win "
                 "(also meta, super or cmd). The keys are a character of the US layout, f1 to "
                 "f24, escape, tab, backspace, enter, insert, delete, home, end, left, up, right, "
                 "down, pageup, pagedown, space, printscreen and pause. The keys of the numeric "
                 "keypad are numpad0 to numpad9, numpaddecimal, numpadadd, numpadsubtract, "
                 "numpadmultiply, numpaddivide and numpadenter. Num Lock on the remote computer "
                 "follows Num Lock of this computer. A modifier alone, for example win, is "
                 "pressed as a key."))},
        {QStringLiteral("text"),
         makeProperty(
             QStringLiteral("string"),
             QStringLiteral("Text of type. It is entered as characters, so the keyboard "
                            "layout of the host does not matter. New lines and tabs are not "
                            "entered on every host, press them by key."))},
        {QStringLiteral("screen_id"),
         makeProperty(QStringLiteral("integer"),
                      QStringLiteral("Id of a monitor from list_screens for select_screen."))},
    };
    return makeDefinition(
        name(),
        QStringLiteral(
            "Works with a client window of Fyrel Client that is connected to the desktop of a "
            "host. The window must be opened before, for example by connect_local_host or "
            "connect_router_host with the desktop session_type, and its client_id comes from "
            "list_clients. A picture larger than 1280 pixels on a side is scaled down. The mouse "
            "actions take the position in the pixels of that picture. The actions return no "
            "picture, so take a screenshot to see the result. select_screen changes the picture "
            "and its size, so the positions of an older screenshot do not fit any more. The user "
            "sees every action in the window."),
        properties, {QStringLiteral("client_id"), QStringLiteral("action")});
}

// static
std::optional<QPoint> DesktopClientTool::pointArgument(const QJsonObject& arguments,
                                                       const QString& x_name, const QString& y_name,
                                                       const QSize& picture)
{
    const std::optional<qint64> x = integerArgument(arguments.value(x_name));
    const std::optional<qint64> y = integerArgument(arguments.value(y_name));
    if (!x || !y || *x < 0 || *y < 0 || *x >= picture.width() || *y >= picture.height())
        return std::nullopt;
    return QPoint(static_cast<int>(*x), static_cast<int>(*y));
}

// static
void DesktopClientTool::sendMouse(McpController::DesktopWindow* window, const QPoint& point,
                                  const QSize& picture, const QSize& frame, quint32 mask)
{
    const QPoint at = pictureToFrame(point, picture, frame);
    proto::input::MouseEvent event;
    event.set_mask(mask);
    event.set_x(at.x());
    event.set_y(at.y());
    event.set_width(frame.width());
    event.set_height(frame.height());
    window->mcpSendMouseEvent(event);
}

// static
QByteArray DesktopClientTool::encodePicture(const QImage& image, const QSize& picture,
                                            const QSize& frame)
{
    if (picture.isEmpty())
        return QByteArray();
    const QImage scaled =
        picture == frame ? image
                         : image.scaled(picture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    QImageWriter writer(&buffer, "png");
    if (!writer.write(scaled))
        return QByteArray();
    return png;
}

void DesktopClientTool::call(const QJsonObject& arguments, Reply reply)
{
    const std::optional<qint64> client_id =
        windowClientId(arguments, proto::peer::SESSION_TYPE_DESKTOP, reply);
    if (!client_id)
        return;
    const QString action = arguments.value(QStringLiteral("action")).toString();
    if (!actions().contains(action))
    {
        reply(false, QStringLiteral("The action must be one of screenshot, move, click, "
                                    "double_click, drag, scroll, key, type, list_screens, "
                                    "select_screen, sign_in."));
        return;
    }
    const QString id = QString::number(*client_id);
    McpController* controller = McpController::instance();
    McpController::DesktopWindow* window = controller->desktopWindow(*client_id);
    if (!window)
    {
        reply(false, clientWindowError(*client_id, proto::peer::SESSION_TYPE_DESKTOP));
        return;
    }

    if (action == QLatin1String("list_screens"))
    {
        reply(true, screensText(window->mcpScreenList()));
        return;
    }
    if (action == QLatin1String("select_screen"))
    {
        const std::optional<qint64> screen_id =
            integerArgument(arguments.value(QStringLiteral("screen_id")));
        const proto::screen::ScreenList list = window->mcpScreenList();
        if (screen_id)
        {
            for (const proto::screen::Screen& screen : list.screen())
            {
                if (screen.id() != *screen_id)
                    continue;
                window->mcpSelectScreen(screen);
                reply(true, QStringLiteral("The client %1 switches to the screen %2. Take a "
                                           "screenshot to see it.")
                                .arg(id, QString::number(*screen_id)));
                return;
            }
        }
        reply(false, QStringLiteral("The screen_id must be an id from list_screens."));
        return;
    }
    if (action == QLatin1String("sign_in"))
    {
        if (const QString error = signInError(); !error.isEmpty())
        {
            reply(false, error);
            return;
        }
        switch (window->mcpSignIn())
        {
            case McpController::SignInResult::STARTED:
                reply(true, QStringLiteral("The client %1 signs in to the host with the saved "
                                           "credentials. Take a screenshot to see the result.")
                                .arg(id));
                return;
            case McpController::SignInResult::NOT_REQUESTED:
                reply(false,
                      QStringLiteral("The host of the client %1 does not ask for credentials now.")
                          .arg(id));
                return;
            case McpController::SignInResult::NOT_SELECTED:
                break;
        }
        reply(false, QStringLiteral("No saved credentials are chosen for the host of the client "
                                    "%1, the user signs in.")
                         .arg(id));
        return;
    }

    // Everything else works on the picture.
    const QSize frame = window->mcpFrameSize();
    if (frame.width() < 1 || frame.height() < 1)
    {
        reply(false, QStringLiteral("The client %1 has no picture of the desktop yet.").arg(id));
        return;
    }
    const QSize picture = desktopPictureSize(frame);

    if (action == QLatin1String("screenshot"))
    {
        const QImage image = window->mcpScreenshot();
        if (image.isNull())
        {
            reply(false,
                  QStringLiteral("The client %1 has no picture of the desktop yet.").arg(id));
            return;
        }
        const QByteArray png = encodePicture(image, picture, frame);
        if (png.isEmpty())
        {
            reply(false, QStringLiteral("Unable to encode the picture."));
            return;
        }
        reply(true,
              QStringLiteral("The desktop of the client %1 is %2x%3 pixels, the picture is %4x%5 "
                             "pixels.")
                  .arg(id, QString::number(frame.width()), QString::number(frame.height()),
                       QString::number(picture.width()), QString::number(picture.height())),
              png);
        return;
    }

    const QString done =
        QStringLiteral("The client %1 got %2. Take a screenshot to see the result.")
            .arg(id, action);

    if (action == QLatin1String("key"))
    {
        const std::optional<QList<quint32>> codes =
            parseKeys(arguments.value(QStringLiteral("keys")).toString());
        if (!codes)
        {
            reply(false, QStringLiteral("The keys must be one key with its modifiers, for example "
                                        "ctrl+c. The description of keys lists the names."));
            return;
        }
        for (quint32 code : *codes) window->mcpSendKeyEvent(code, true);
        for (auto it = codes->crbegin(); it != codes->crend(); ++it)
            window->mcpSendKeyEvent(*it, false);
        reply(true, done);
        return;
    }
    if (action == QLatin1String("type"))
    {
        const QString text = arguments.value(QStringLiteral("text")).toString();
        if (text.isEmpty())
        {
            reply(false, QStringLiteral("The text of type must be a non-empty string."));
            return;
        }
        // The window cuts one event to 128 units; a longer text goes in pieces so that all of
        // it arrives, and a command followed by Enter does not run cut short.
        for (const QString& piece : splitInputText(text)) window->mcpSendText(piece);
        reply(true, done);
        return;
    }

    const std::optional<QPoint> point =
        pointArgument(arguments, QStringLiteral("x"), QStringLiteral("y"), picture);
    if (!point)
    {
        reply(false, QStringLiteral("The x and y must be integers inside the picture of %1x%2 "
                                    "pixels.")
                         .arg(picture.width())
                         .arg(picture.height()));
        return;
    }

    if (action == QLatin1String("move"))
    {
        sendMouse(window, *point, picture, frame, 0);
        reply(true, done);
        return;
    }
    if (action == QLatin1String("scroll"))
    {
        const QString direction = arguments.value(QStringLiteral("direction")).toString();
        quint32 wheel = 0;
        if (direction == QLatin1String("up"))
            wheel = kWheelUp;
        else if (direction == QLatin1String("down"))
            wheel = kWheelDown;
        else if (direction == QLatin1String("left"))
            wheel = kWheelLeft;
        else if (direction == QLatin1String("right"))
            wheel = kWheelRight;
        else
        {
            reply(false,
                  QStringLiteral("The direction of scroll must be one of up, down, left, right."));
            return;
        }
        const std::optional<qint64> amount = integerArgument(
            arguments, QStringLiteral("amount"),
            {.minimum = 1, .maximum = kMaxScrollAmount, .fallback = kDefaultScrollAmount},
            QStringLiteral("The amount must be an integer from 1 to %1.").arg(kMaxScrollAmount),
            reply);
        if (!amount)
            return;
        sendMouse(window, *point, picture, frame, 0);
        for (qint64 i = 0; i < *amount; ++i) sendMouse(window, *point, picture, frame, wheel);
        reply(true, done);
        return;
    }

    const std::optional<quint32> button = buttonArgument(arguments);
    if (!button)
    {
        reply(false, QStringLiteral("The button must be one of left, right, middle."));
        return;
    }

    if (action == QLatin1String("drag"))
    {
        const std::optional<QPoint> end =
            pointArgument(arguments, QStringLiteral("to_x"), QStringLiteral("to_y"), picture);
        if (!end)
        {
            reply(false, QStringLiteral("The to_x and to_y must be integers inside the picture "
                                        "of %1x%2 pixels.")
                             .arg(picture.width())
                             .arg(picture.height()));
            return;
        }
        sendMouse(window, *point, picture, frame, 0);
        sendMouse(window, *point, picture, frame, *button);
        for (const QPoint& step : dragPath(*point, *end))
            sendMouse(window, step, picture, frame, *button);
        sendMouse(window, *end, picture, frame, 0);
        reply(true, done);
        return;
    }

    // click and double_click.
    sendMouse(window, *point, picture, frame, 0);
    sendMouse(window, *point, picture, frame, *button);
    sendMouse(window, *point, picture, frame, 0);
    if (action == QLatin1String("click"))
    {
        reply(true, done);
        return;
    }
    // The window may be gone by the second click: it is looked up again then.
    QTimer::singleShot(
        kDoubleClickInterval, Qt::PreciseTimer, controller,
        [client_id = *client_id, point = *point, mask = *button, picture, frame, done, reply]()
        {
            McpController::DesktopWindow* later =
                McpController::instance()->desktopWindow(client_id);
            if (!later)
            {
                reply(false, QStringLiteral("The client %1 was closed before the second click.")
                                 .arg(client_id));
                return;
            }
            sendMouse(later, point, picture, frame, mask);
            sendMouse(later, point, picture, frame, 0);
            reply(true, done);
        });
}
