#pragma once

#include <QString>

#include <functional>

// The program's message boxes, all under the title "Druvelle". Tests put a
// presenter of their own in place to see what would be shown and to answer.
namespace MessageBox {

enum class Icon { Information, Critical };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

struct Request {
    QString text;
    Icon icon;
    Buttons buttons;
};

inline const QString kTitle = QStringLiteral("Druvelle");

using Presenter = std::function<Answer(const Request&)>;

// Shows a modal message box and returns the button pressed.
Answer show(const QString& text, Icon icon, Buttons buttons = Buttons::Ok);

// Replaces the presenter; an empty one restores the real message boxes.
void setPresenter(Presenter presenter);

} // namespace MessageBox
