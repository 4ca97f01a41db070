#include "platform/settings/settings.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace zorvic {
namespace {

// The folder is looked up at each call (not cached as QSettings' own user
// scope does), so a changed XDG_CONFIG_HOME takes effect at once.
QString SettingsFile(const std::string& application) {
  const QString app = QString::fromStdString(application);
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + app + '/' + app + ".ini";
}

QString KeyPath(const std::string& section, const std::string& key) {
  return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}

}  // namespace

std::string GetSetting(const std::string& application, const std::string& section, const std::string& key,
                       const std::string& defaultValue) {
  QSettings store(SettingsFile(application), QSettings::IniFormat);
  const QVariant value = store.value(KeyPath(section, key));
  if (!value.isValid()) return defaultValue;
  // A hand-edited value with unquoted commas reads back as a list.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',').toStdString();
  return value.toString().toStdString();
}

bool SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                 const std::string& value) {
  QSettings store(SettingsFile(application), QSettings::IniFormat);
  store.setValue(KeyPath(section, key), QString::fromStdString(value));
  store.sync();
  return store.status() == QSettings::NoError;
}

}  // namespace zorvic
