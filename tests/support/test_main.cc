// The main() of every test executable: a Qt application object exists for the whole run
// (widgets use the offscreen platform unless a test asks for X11), then GoogleTest runs.

#include <gtest/gtest.h>

#if defined(FYREL_TEST_GUI)
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <cstdlib>

int main(int argc, char* argv[])
{
    // Death tests fork from a process that already runs threads (Qt's, asio's): re-executing
    // the binary is the only safe way to do that.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleTest(&argc, argv);

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
