#pragma once

#include <QPointer>
#include <QWidget>

#include <utility>

class QMenuBar;

// A window that exists at most once and is reached through its one instance.
// The first use creates it and runs Form_Load; unloading runs Form_Unload and
// discards it, so the next use starts again from the design. A window may be
// built ahead of that use (prepare()): it then waits hidden and unloaded, and
// the first use takes it over and only then loads it.
class Form : public QWidget {
    Q_OBJECT
public:
    // Unloads the window: runs Form_Unload, hides it and discards it. Safe to
    // call from the window's own handlers; a second call while the first is
    // under way does nothing.
    void unload();

    // Shows the window modally with no owner and returns once it is unloaded.
    void showModal();

    // Shows the window, or, while a window of ours is being replaced, as
    // soon as the one it replaces is off the screen (see WindowOrder).
    void showInTurn();

    // The windows loaded now, in the order they were loaded.
    static QList<Form*> loadedForms();

    QWidget* client() const { return client_; }

    // Whether the window has been shown since it was built. Until then it
    // tells screen readers nothing (see ScreenReaders).
    bool hasBeenShown() const { return shown_; }
    // Whether its unload is under way.
    bool isUnloading() const { return unloading_; }
    void setVisible(bool visible) override;

    // Gives up the native window that drawing a hidden window off the screen
    // makes for it, until the window is shown: see Form.cpp.
    void releaseNativeWindow();

signals:
    void unloaded();

protected:
    explicit Form(Qt::WindowFlags flags = fixedWindowFlags());
    ~Form() override;

    // A fixed-size window with a title, system menu and close box but no
    // Minimize or Maximize button.
    static Qt::WindowFlags fixedWindowFlags();

    // Gives the window its client area (below the menu bar, if any) with the
    // designed size in twips and background colour.
    void setClientArea(int widthTwips, int heightTwips, const QColor& background,
                       QMenuBar* menuBar = nullptr);

    virtual void Form_Load() {}
    virtual void Form_Unload() {}

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    template <class T> friend class FormOf;
    virtual void forgetInstance() = 0;
    void enterLoaded();

    QWidget* client_ = nullptr;
    bool unloading_ = false;
    bool shown_ = false;
};

template <class T> class FormOf : public Form {
public:
    // The window, created and loaded if it is not loaded.
    static T& instance()
    {
        if (!current_) {
            current_ = prepared_ ? std::exchange(prepared_, nullptr) : new T;
            static_cast<Form*>(current_)->enterLoaded();
            static_cast<Form*>(current_)->Form_Load();
        }
        return *current_;
    }
    // Builds the window now, hidden, so that its first use costs only its
    // load; it is not loaded until then. Does nothing while it is loaded.
    static void prepare()
    {
        if (!current_ && !prepared_)
            prepared_ = new T;
    }
    // The window built ahead and not yet taken over, else null.
    static T* prepared() { return prepared_; }
    // The window if it is loaded, else null.
    static T* loaded() { return current_; }
    static void unloadIfLoaded()
    {
        if (current_)
            current_->unload();
    }

protected:
    using Form::Form;
    ~FormOf() override { forgetInstance(); }

private:
    void forgetInstance() final
    {
        if (current_ == this)
            current_ = nullptr;
        if (prepared_ == this)
            prepared_ = nullptr;
    }
    static inline T* current_ = nullptr;
    static inline T* prepared_ = nullptr;
};
