#pragma once

#include "ui/MessageBox.h"

#include <QList>

#include <deque>

// Stands in for the message boxes: records each one and answers it from a
// list (Yes or OK when the list is empty).
class MessageRecorder {
public:
    MessageRecorder()
    {
        MessageBox::setPresenter([this](const MessageBox::Request& request) {
            shown.append(request);
            if (answers.empty())
                return request.buttons == MessageBox::Buttons::YesNo ? MessageBox::Answer::Yes
                                                                     : MessageBox::Answer::Ok;
            const MessageBox::Answer answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~MessageRecorder() { MessageBox::setPresenter({}); }

    QList<MessageBox::Request> shown;
    std::deque<MessageBox::Answer> answers;
};
