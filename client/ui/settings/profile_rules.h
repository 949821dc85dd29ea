#ifndef CLIENT_UI_SETTINGS_PROFILE_RULES_H
#define CLIENT_UI_SETTINGS_PROFILE_RULES_H

#include <QList>
#include <QSize>
#include <QString>

#include <array>
#include <utility>

// The decisions of the profiles tab that need no widget: which screen resolutions a profile can
// ask for and whether a name may be given to a profile. Stateless; GUI thread (the texts are
// translated).
class ProfileRules
{
public:
    enum class NameProblem
    {
        NONE = 0,
        EMPTY = 1,
        TOO_LONG = 2,
        TAKEN = 3
    };

    static constexpr int kMaxNameLength = 64;
    static const std::array<QSize, 13> kPredefinedResolutions;

    // A screen as the window system reports it: its size in device-independent pixels and its
    // device pixel ratio.
    using Screen = std::pair<QSize, qreal>;

    // The sizes of the given screens in device pixels, then the predefined ones, each once and
    // all with positive sides, largest area first.
    static QList<QSize> availableResolutions(const QList<Screen>& screens);
    // The same for the application's screens.
    static QList<QSize> availableResolutions();

    // |name| is already trimmed. |listed| holds the texts and ids of the listed profiles, as
    // the user sees them; the one with |excluded_id| is left out of the duplicate check.
    static NameProblem checkName(const QString& name,
                                 const QList<std::pair<QString, qint64>>& listed,
                                 qint64 excluded_id);
    static QString nameProblemText(NameProblem problem);

private:
    ProfileRules() = delete;
};

#endif  // CLIENT_UI_SETTINGS_PROFILE_RULES_H
