#pragma once

#include "ui/Form.h"

#include <QHash>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TextBox;

// The window through which the program ends: a word of support for the
// maker's site and a form to recommend the program to a friend.
class frmNagScreen2 : public FormOf<frmNagScreen2> {
    Q_OBJECT
public:
    frmNagScreen2();

    // The support message chosen when the window was loaded, 0 to 3.
    int supportMessageNumber() const { return supportMessage_; }

protected:
    void Form_Load() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Check1_Click(bool ticked);
    void SubmitReferral();
    QString placeholderOf(const QObject* box) const;
    QString textOf(const QObject* box) const;
    void setTextOf(QObject* box, const QString& text);
    void refuseBlank(QWidget* box);
    void checkEmailEdit(QLineEdit* box, const QString& text);

    QLabel* label2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* txtEmail_ = nullptr;
    QLineEdit* txtFriendName_ = nullptr;
    QLineEdit* txtFriendEmail_ = nullptr;
    TextBox* txtMessage_ = nullptr;
    int supportMessage_ = 1;
    // The e-mail boxes' last text without a blank, to go back to.
    QHash<QLineEdit*, QString> accepted_;
};
