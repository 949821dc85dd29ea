#include "client/ui/settings/profile_rules.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

// static
const std::array<QSize, 13> ProfileRules::kPredefinedResolutions = {
    QSize(3840, 2160), QSize(2560, 1440), QSize(1920, 1200), QSize(1920, 1080), QSize(1680, 1050),
    QSize(1600, 900),  QSize(1440, 900),  QSize(1366, 768),  QSize(1280, 1024), QSize(1280, 800),
    QSize(1280, 720),  QSize(1024, 768),  QSize(800, 600)};

// static
QList<QSize> ProfileRules::availableResolutions(const QList<Screen>& screens)
{
    QList<QSize> result;
    auto append = [&result](const QSize& size)
    {
        if (size.width() > 0 && size.height() > 0 && !result.contains(size))
            result.append(size);
    };

    for (const auto& [size, ratio] : screens)
        append(QSize(qRound(size.width() * ratio), qRound(size.height() * ratio)));
    for (const QSize& size : kPredefinedResolutions) append(size);

    std::sort(result.begin(), result.end(),
              [](const QSize& a, const QSize& b)
              { return a.width() * a.height() > b.width() * b.height(); });
    return result;
}

// static
QList<QSize> ProfileRules::availableResolutions()
{
    QList<Screen> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(Screen(screen->size(), screen->devicePixelRatio()));
    return availableResolutions(screens);
}

// static
ProfileRules::NameProblem ProfileRules::checkName(const QString& name,
                                                  const QList<std::pair<QString, qint64>>& listed,
                                                  qint64 excluded_id)
{
    if (name.isEmpty())
        return NameProblem::EMPTY;
    if (name.size() > kMaxNameLength)
        return NameProblem::TOO_LONG;
    for (const auto& [text, id] : listed)
    {
        if (id != excluded_id && text.compare(name, Qt::CaseInsensitive) == 0)
            return NameProblem::TAKEN;
    }
    return NameProblem::NONE;
}

// static
QString ProfileRules::nameProblemText(NameProblem problem)
{
    switch (problem)
    {
        case NameProblem::NONE:
            return QString();
        case NameProblem::EMPTY:
            return QCoreApplication::translate("ProfilesTab", "Name cannot be empty.");
        case NameProblem::TOO_LONG:
            return QCoreApplication::translate(
                "ProfilesTab", "Too long name. The maximum length of the name is %n characters.",
                nullptr, kMaxNameLength);
        case NameProblem::TAKEN:
            return QCoreApplication::translate("ProfilesTab",
                                               "A profile with this name already exists.");
    }
    return QString();
}
