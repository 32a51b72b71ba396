// The application object, forms and frames.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "platform/vcl/Controls.h"

namespace vcl {

class TForm;
class KeyPreviewFilter;

// The program's one application object: its title, the error box, message
// processing and the message loop.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;  // frees the forms, then Qt's application object

    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& title);

    // Starts Qt's application object (once) and installs the login dialog of
    // the database components. Call before the first form is created.
    void Initialize(int& argc, char** argv);
    void Initialize();  // with an empty command line

    // Creates a form owned by the application; the first form becomes the main
    // form. When its construction fails, the error box shows why and Run will
    // not start the loop.
    template <class T>
    void CreateForm(T*& ref) {
        try {
            ref = new T(this);
            if (FMainForm == nullptr) FMainForm = ref;
        } catch (...) {
            ref = nullptr;
            FTerminated = true;
            HandleException();
        }
    }
    TForm* MainForm() const { return FMainForm; }

    // Shows the main form as its WindowState says and dispatches messages
    // until the main form closes.
    void Run();
    bool Terminated() const { return FTerminated; }
    // Runs the posted events, and the pending input and timers at least once
    // a millisecond. Loops call it after every record; meanwhile a window
    // repaints at most 25 times a second, and its last state is painted once
    // the interval has passed.
    void ProcessMessages();

    // The error box: caption Title, the exception's message; EAbort shows nothing.
    void ShowException(const std::exception& e);
    // For catch (...) blocks: shows the exception in flight as ShowException does.
    void HandleException();

    // A message box with the component library's MB_* flags; returns the ID* of
    // the button pressed.
    int MessageBox(const std::string& text, const std::string& caption, int flags = 0);

private:
    friend class TForm;  // a freed main form leaves MainForm empty
    std::string FTitle;
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
    bool FOwnsQtApplication = false;
};

extern TApplication* const Application;

// MessageBox flags and results, as the component library numbers them.
constexpr int MB_OK = 0x0;
constexpr int MB_OKCANCEL = 0x1;
constexpr int MB_YESNO = 0x4;
constexpr int MB_ICONERROR = 0x10;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Runs an event handler and shows whatever leaves it in the error box, so no
// exception reaches Qt. Every Qt signal that fires an event goes through here.
template <class F>
void Guard(F f) {
    try {
        f();
    } catch (...) {
        Application->HandleException();
    }
}

// Fires an event when one is bound, through Guard.
template <class Event, class... Args>
void CallHandler(const Event& event, Args&&... args) {
    if (event) Guard([&] { event(std::forward<Args>(args)...); });
}

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };

// A top-level window. OnCreate and OnDestroy are fired by the derived form.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // The caption with fileName put for format's "%s", shown as the file system
    // spells it, letters the code page lacks included.
    void SetCaptionWithFileName(const std::string& format, const std::string& fileName);
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState state);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    // While set, OnKeyDown sees every key typed in this window or any child
    // before the focused control does; a handler that sets Key to 0 swallows it.
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool on);

    void Show();   // as WindowState says
    void Close();  // closing the main form ends Run

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TKeyEvent OnKeyDown;

private:
    TWindowState FWindowState = wsNormal;
    TPosition FPosition = poDesigned;
    bool FKeyPreview = false;
    std::unique_ptr<KeyPreviewFilter> FKeyPreviewFilter;
};

// A control group that a tab sheet or another control can hold.
class TFrame : public TWinControl {
public:
    explicit TFrame(TComponent* AOwner);
};

}  // namespace vcl
