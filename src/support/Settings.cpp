/*
 * Reads and writes two stores: settings.ini through ReadSetting and WriteSetting, and
 * appsettings.ini, opened with owner-only permissions under "appName/section" sections. Every call
 * opens a new ProfileFile, so no state is kept between calls. The convertSetting overloads turn
 * stored text into typed variables and leave the variable untouched when the text does not
 * convert.
 */
#include "support/Settings.h"

#include <QDir>
#include <QStandardPaths>
#include <cmath>
#include <limits>

namespace {

constexpr int kMaxValueLength = 254; // the reader's buffer holds 255 with its NUL

QString configFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

ProfileFile appSettings() {
    return ProfileFile(appSettingsFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// appSection("Chat", "Buddies") gives "Chat/Buddies".
QString appSection(const QString& appName, const QString& section) {
    return appName + QLatin1Char('/') + section;
}

template <typename Int> void convertNumber(const QString& text, Int& variable) {
    bool ok = false;
    // The trimmed text is read as a double, so " 3.0 " and "1e2" are both accepted.
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return;
    // Whole numbers round half to even, as the stored values always have.
    const double rounded = std::nearbyint(value);
    // A value that does not fit, such as 40000 for a qint16, leaves the variable unchanged.
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        return;
    variable = static_cast<Int>(rounded);
}

} // namespace

QString settingsFilePath() {
    return QDir(configFolder()).filePath(QStringLiteral("settings.ini"));
}

QString ReadSetting(const QString& section, const QString& key, const QString& defaultValue) {
    // A stored value longer than 254 characters is cut to 254. A missing key with a non-empty
    // default returns that default without writing it.
    const QString value =
        ProfileFile(settingsFilePath()).read(section, key).value_or(defaultValue).left(kMaxValueLength);
    if (!value.isEmpty())
        return value;
    // The default is written and returned without being cut.
    WriteSetting(section, key, defaultValue);
    return defaultValue;
}

void WriteSetting(const QString& section, const QString& key, const QString& value) {
    ProfileFile(settingsFilePath()).write(section, key, value);
}

int BoolToCheck(bool flag) {
    return flag ? 1 : 0;
}

QString appSettingsFilePath() {
    return QDir(configFolder()).filePath(QStringLiteral("appsettings.ini"));
}

QString getSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue) {
    return appSettings().read(appSection(appName, section), key).value_or(defaultValue);
}

void saveSetting(const QString& appName, const QString& section, const QString& key, const QString& value) {
    appSettings().write(appSection(appName, section), key, value);
}

ProfileSection getAllSettings(const QString& appName, const QString& section) {
    return appSettings().readSection(appSection(appName, section));
}

void saveSettings(const QString& appName, const QString& section, const ProfileEntries& entries) {
    appSettings().write(appSection(appName, section), entries);
}

void deleteSetting(const QString& appName, const QString& section, const QString& key) {
    appSettings().remove(appSection(appName, section), key);
}

void convertSetting(const QString& text, QString& variable) {
    variable = text;
}

void convertSetting(const QString& text, bool& variable) {
    const QString word = text.trimmed();
    // "TRUE" and "false" match in any case. Other text falls back to a number: "0" gives false,
    // and "2" or "-1" gives true.
    if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        variable = true;
        return;
    }
    if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        variable = false;
        return;
    }
    bool ok = false;
    const double number = word.toDouble(&ok);
    // Text such as "yes" is neither a word nor a number and leaves the flag as it was.
    if (ok)
        variable = number != 0;
}

void convertSetting(const QString& text, qint16& variable) {
    convertNumber(text, variable);
}

void convertSetting(const QString& text, qint32& variable) {
    convertNumber(text, variable);
}

QString boolText(bool flag) {
    // These words are read back by convertSetting's case-insensitive match.
    return flag ? QStringLiteral("True") : QStringLiteral("False");
}
