// The cheapest program the toolkit makes that does what a consultation does
// on the screen: a fixed-size window with a menu bar, and a click on it that
// shows a second, empty window. The benchmark sets the program against it.

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Both windows have the client sizes of the program's main and reading windows.
const QSize kFirstClient(496, 353);
const QSize kSecondClient(890, 546);

class SecondWindow : public QWidget {
public:
    SecondWindow() { setFixedSize(kSecondClient); }
};

class FirstWindow : public QWidget {
public:
    FirstWindow()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto* bar = new QMenuBar(this);
        bar->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), qApp, &QApplication::quit);
        layout->setMenuBar(bar);
        auto* client = new QWidget(this);
        client->setFixedSize(kFirstClient);
        layout->addWidget(client);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && !second_.isVisible())
            second_.show();
    }

private:
    SecondWindow second_;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    FirstWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.show();
    return application.exec();
}
