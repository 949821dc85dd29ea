/*
 * Checks both parse() overloads on protobuf messages: which version parts survive and where a
 * rectangle's far edges land, extreme coordinates included.
 */
#include "messages/message_parse.h"

#include "messages/desktop_video.pb.h"
#include "messages/peer.pb.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{

TEST(MessageParseTest, ParseVersionAndRect)
{
    proto::peer::Version version;
    version.set_major(3);
    version.set_minor(2);
    // The revision is dropped: 3, 2 and an unset patch give 3.2.0.
    version.set_revision(5);
    EXPECT_EQ(parse(version), QVersionNumber(3, 2, 0));
    EXPECT_EQ(parse(version).segmentCount(), 3);
    EXPECT_EQ(parse(proto::peer::Version()), QVersionNumber(0, 0, 0));

    proto::video::Rect rect;
    rect.set_x(10);
    rect.set_y(20);
    // With no size the far edges fall one short of the near ones, at 9 and 19, which Qt counts as
    // empty.
    EXPECT_TRUE(parse(rect).isEmpty());
    EXPECT_EQ(parse(rect).topLeft(), QPoint(10, 20));

    rect.set_width(640);
    rect.set_height(480);
    EXPECT_EQ(parse(rect).right(), 649);
    EXPECT_EQ(parse(rect).bottom(), 499);

    rect.set_x(-5);
    rect.set_width(1);
    EXPECT_EQ(parse(rect).left(), -5);
    EXPECT_EQ(parse(rect).right(), -5);
}

TEST(MessageParseTest, RectEdgesStayInTheIntRange)
{
    struct Case
    {
        int32_t start;
        int32_t length;
        int far_edge;
    };
    // The far edge is start + length - 1, held to the int range: INT32_MIN + INT32_MAX - 1 is -2
    // and needs no holding, and 100 - 50 - 1 gives 49.
    const Case cases[] = {
        {INT32_MAX, INT32_MAX, INT32_MAX},
        {INT32_MAX, 1, INT32_MAX},
        {INT32_MAX, 2, INT32_MAX},
        {INT32_MIN, INT32_MAX, -2},
        {100, -50, 49},
    };
    for (const Case& c : cases)
    {
        proto::video::Rect rect;
        rect.set_x(c.start);
        rect.set_y(c.start);
        rect.set_width(c.length);
        rect.set_height(c.length);
        const QRect parsed = parse(rect);
        EXPECT_EQ(parsed.left(), c.start) << c.start << " " << c.length;
        EXPECT_EQ(parsed.right(), c.far_edge) << c.start << " " << c.length;
        EXPECT_EQ(parsed.bottom(), c.far_edge) << c.start << " " << c.length;
    }
}

}  // namespace
