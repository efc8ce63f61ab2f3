#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <functional>

class SettingsStore;

// Reminds the user, at most every 15 days, that a newer version may exist.
class UpdateReminder {
public:
    struct Seams {
        SettingsStore& store;
        QDate today;
        QLocale locale;
        // Asks the reminder's question; true for Yes.
        std::function<bool(const QString& prompt)> ask;
        std::function<void()> openDownloadPage;
    };

    static const QString kPrompt;
    static constexpr int kQuietDays = 14;

    explicit UpdateReminder(Seams seams);
    void run();

private:
    bool storeToday();
    Seams s_;
};
