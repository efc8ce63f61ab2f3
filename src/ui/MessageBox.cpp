/*
 * Every message goes through show(), which hands the request to the presenter set by
 * setPresenter() when one is held, and otherwise builds a real modal QMessageBox. The presenter
 * lives in a function-local static, so it persists until replaced.
 */
#include "ui/MessageBox.h"

#include "ui/ProgramIcon.h"

#include <QMessageBox>

namespace MessageBox {
namespace {

Presenter& installed()
{
    static Presenter presenter;
    return presenter;
}

Answer showWidget(const Request& request)
{
    QMessageBox box(request.icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::Information, kTitle,
                    QString());
    // A lone carriage return separates lines in the program's messages.
    QString text = request.text;
    // The pair is replaced first, so "\r\n" yields one line break rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowIcon(ProgramIcon::icon());
    if (request.buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int pressed = box.exec();
    if (request.buttons == Buttons::Ok)
        return Answer::Ok;
    // Any result other than Yes counts as No.
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace

Answer show(const QString& text, Icon icon, Buttons buttons)
{
    const Request request{text, icon, buttons};
    return installed() ? installed()(request) : showWidget(request);
}

void setPresenter(Presenter presenter)
{
    installed() = std::move(presenter);
}

} // namespace MessageBox
