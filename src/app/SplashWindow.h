#pragma once

#include <QWidget>

class PictureBox;

// The splash window: a small panel on top of everything with the Kaaba, the declaration of
// faith in calligraphy and the program's name, shown while the other windows are created. The
// main window's opening timer hides it.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    SplashWindow();

    // Shows the window centred on the desktop and paints it at once, bands and all, without
    // waiting for the event loop.
    void ShowAndPaint();

    // Draws the bands line pair by line pair, bringing the screen up to date after each pair,
    // and loads the Kaaba picture.
    void FormActivate();

    // How many line pairs of the bands are drawn (0 to 11).
    int BandPairs() const { return BandPairsDrawn; }
    const PictureBox *KabePicture() const { return iKabe; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    PictureBox *iKabe = nullptr;
    int BandPairsDrawn = 0;
    bool ShowingUp = false;
    // The window system has yet to report the activation that ShowAndPaint drew.
    bool ActivationPending = false;
};
