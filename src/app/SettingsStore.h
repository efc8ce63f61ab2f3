#pragma once

#include <QString>

// The per-user store of the program's one setting. A missing key reads as an
// empty text; write reports whether the value really reached the store.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString& key) = 0;
    virtual bool write(const QString& key, const QString& value) = 0;
};

// Qt's per-user settings: application name, section "Settings", key.
class UserSettingsStore final : public SettingsStore {
public:
    explicit UserSettingsStore(QString applicationName);
    QString read(const QString& key) override;
    bool write(const QString& key, const QString& value) override;

private:
    QString applicationName_;
};
