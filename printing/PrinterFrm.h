// The print preview window: the current verb's sheet drawn into a page picture at a chosen zoom,
// with scroll bars when the page does not fit. It takes the main window's place while it is open.
#pragma once

#include "platform/EventLoop.h"
#include "platform/Form.h"
#include "printing/PreviewLayout.h"

#include <memory>

class QAction;
class QMenuBar;

namespace platform
{
class CommandButton;
class ComboBox;
class PictureBox;
class RibbonButton;
class ScrollBar;
} // namespace platform

namespace printing
{

class PreviewSurface;

class PrinterFrm : public platform::Form
{
public:
    PrinterFrm();
    ~PrinterFrm() override;

    // Page size in inches that a zoom percentage sizes the page picture for: the printer's
    // paper, read again at every zoom.
    double PreviewPageHeight = 11;
    double PreviewPageWidth = 8.5;

    // The client area's measures in twips.
    double ClientHeight() const;
    double ClientWidth() const;

    void ApplyPreviewZoom();
    void LayoutPreview();
    void PrintFromPreview();

    // The last layout case, for what the window shows.
    PreviewLayoutCase LastLayoutCase() const { return lastLayout_.Case; }

protected:
    void OnLoad() override { PreparePreview(); }
    void OnUnload() override { ClosePreview(); }
    void OnResize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PreparePreview();
    void RenderFirstPreview();
    void ClosePreview();
    void ArrangeFrame();
    void BuildMenus();
    void PrintButtonClicked(bool down);
    void ScrollHorizontally();
    void ScrollVertically();
    // The zoom text back to the zoom on show, after a text the zoom cannot use.
    void KeepCurrentZoom();
    PreviewWindowMeasures Measures() const;

    QMenuBar* menuBar_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* Picture10 = nullptr;
    QWidget* Picture6 = nullptr;
    QWidget* Picture3 = nullptr;
    platform::RibbonButton* SSRibbon1 = nullptr;
    platform::ComboBox* Combo1 = nullptr;
    platform::CommandButton* SSCommand1 = nullptr;
    QWidget* Picture9 = nullptr;
    QWidget* Picture4 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::ScrollBar* HScroll1 = nullptr;
    platform::ScrollBar* VScroll1 = nullptr;
    QWidget* Picture2 = nullptr;
    platform::Timer Timer1;
    std::unique_ptr<PreviewSurface> page_;

    QAction* mnuprint = nullptr;
    QAction* mnuprintersetup = nullptr;
    QAction* mnuclose = nullptr;
    QAction* mnucontenst = nullptr;
    QAction* mnuhelpsearch = nullptr;
    QAction* mnuabout = nullptr;

    QString currentZoom_;
    PreviewLayout lastLayout_;
};

} // namespace printing
