/*
 * Runs the path functions under a table of XDG_DATA_HOME and HOME values and compares all five
 * results for each row. A scope guard changes the variables and puts them back, so rows do not
 * affect each other or later tests.
 */
#include "base/base_paths.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace
{

// Sets or unsets one environment variable for the life of the object.
class ScopedEnv
{
public:
    // The old value is read in the initialiser list, before the body overwrites it. The separate
    // flag is needed because qgetenv() returns an empty array both for an unset variable and for
    // one set to nothing.
    ScopedEnv(const char* name, std::optional<QByteArray> value)
        : name_(name), had_old_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    ~ScopedEnv()
    {
        if (had_old_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    bool had_old_;
    QByteArray old_;
};

TEST(BasePathsTest, EnvironmentMatrix)
{
    // An empty optional means the variable is removed, which is a different state from being set
    // to an empty value.
    const std::optional<QByteArray> unset;
    const struct
    {
        std::optional<QByteArray> xdg_data_home;
        std::optional<QByteArray> home;
        const char* user_home;
        const char* generic;
        const char* app;
    } cases[] = {
        {"/data", "/home/u", "/home/u", "/data", "/data/fyrel"},
        {"", "/home/u", "/home/u", "/home/u/.local/share", "/home/u/.local/share/fyrel"},
        {unset, "/home/u", "/home/u", "/home/u/.local/share", "/home/u/.local/share/fyrel"},
        {"/data", unset, "", "/data", "/data/fyrel"},
        {"/data", "", "", "/data", "/data/fyrel"},
        {unset, unset, "", "", ""},
        {"", "", "", "", ""},
        {unset, "", "", "", ""},
    };

    for (const auto& c : cases)
    {
        // The guards live for one pass of the loop and restore the variables in reverse order at
        // its end.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg_data_home);
        ScopedEnv home("HOME", c.home);
        // XDG_STATE_HOME belongs to the log directory, never to the data directory.
        ScopedEnv state("XDG_STATE_HOME", QByteArray("/state"));
        const std::string label = std::string("XDG_DATA_HOME=") +
                                  (c.xdg_data_home ? c.xdg_data_home->constData() : "<unset>") +
                                  " HOME=" + (c.home ? c.home->constData() : "<unset>");

        EXPECT_EQ(BasePaths::userHome(), QString::fromUtf8(c.user_home)) << label;
        EXPECT_EQ(BasePaths::genericUserDataDir(), QString::fromUtf8(c.generic)) << label;
        EXPECT_EQ(BasePaths::appUserDataDir(), QString::fromUtf8(c.app)) << label;
        EXPECT_EQ(BasePaths::genericConfigDir(), u"/etc"_s) << label;
        EXPECT_EQ(BasePaths::appConfigDir(), u"/etc/fyrel"_s) << label;
    }
}

}  // namespace
