#pragma once

#include "ui/Form.h"

class ClickLabel;
class ImageList;
class Panel;
class PictureBox;
class QLabel;
class QMenuBar;
class QuestionBox;

// The window where the user asks a question and starts a consultation.
class frmMain : public FormOf<frmMain> {
    Q_OBJECT
public:
    frmMain();

    static inline const QString kInitialQuestion = QStringLiteral("Enter Your Question Here\r\n");
    // Room for any question; a longer paste is cut so that it cannot stall
    // the window's text layout.
    static constexpr int kQuestionMaxLength = 4000;

    // Brings one of the two offers to the front at random (start-up only).
    void CoBrand_Randomize();
    // What CoBrand_Randomize drew, 1 to 7; 0 before it runs.
    short intCoBrandRandomNumber = 0;

    const ImageList& IMGTree() const { return *imgTree_; }

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void buildMenus(QMenuBar* bar);
    bool CheckQuestion();
    void picMainImage_Click();

    QuestionBox* txtQuestion_ = nullptr;
    PictureBox* picMainImage_ = nullptr;
    ClickLabel* lblFullBrand_ = nullptr;
    ClickLabel* lblCobrand_ = nullptr;
    ImageList* imgTree_ = nullptr;
};
