/*
 * Checks that single session types give their name and an icon that draws something, and that
 * other values give neither. A row with an empty name marks the second kind.
 */
#include "common/text/session_name.h"

#include <gtest/gtest.h>

#include <QPixmap>

TEST(SessionNameTest, SingleTypesHaveANameAndAnIcon)
{
    struct Case
    {
        // An int, so that rows can also hold plain numbers and types combined with |; the loop
        // casts it back to the enum.
        int type;
        const char* name;
    };
    const Case cases[] = {
        {proto::peer::SESSION_TYPE_DESKTOP, "Desktop"},
        {proto::peer::SESSION_TYPE_FILE_TRANSFER, "File Transfer"},
        {proto::peer::SESSION_TYPE_SYSTEM_INFO, "System Information"},
        {proto::peer::SESSION_TYPE_CHAT, "Chat"},
        {proto::peer::SESSION_TYPE_TERMINAL, "Terminal"},
        // Anything but one known type has neither.
        {proto::peer::SESSION_TYPE_UNKNOWN, ""},
        {proto::peer::SESSION_TYPE_ALL, ""},
        {proto::peer::SESSION_TYPE_DESKTOP | proto::peer::SESSION_TYPE_FILE_TRANSFER, ""},
        {2, ""},
        {64, ""},
    };
    for (const Case& c : cases)
    {
        const auto type = static_cast<proto::peer::SessionType>(c.type);
        EXPECT_EQ(sessionName(type), QLatin1String(c.name)) << c.type;
        const QIcon icon = sessionIcon(type);
        if (*c.name)
        {
            // The image exists and the icon engine draws it.
            const QImage image = icon.pixmap(QSize(32, 32)).toImage();
            ASSERT_FALSE(image.isNull()) << c.type;
            bool drawn = false;
            // An image of the right size can still be fully transparent, so the scan looks for one
            // pixel with alpha above 0 and then ends both loops.
            for (int y = 0; y < image.height() && !drawn; ++y)
            {
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) > 0;
            }
            EXPECT_TRUE(drawn) << c.type;
        }
        else
        {
            EXPECT_TRUE(icon.isNull()) << c.type;
        }
    }
}
