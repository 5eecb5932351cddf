#pragma once

#include <QTimer>
#include <QWidget>

class PictureBox;

// The splash window: a small panel on top of everything with the Kaaba, the declaration of
// faith in calligraphy and the program's name, shown while the other windows are created. The
// main window's opening timer hides it.
//
// Once on the screen, its two bands grow from the edges inward, one pair of lines at a time,
// each pair on the screen before the next is drawn; then the Kaaba's picture is loaded. The
// user activating the window again draws them again.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    SplashWindow();

    // Centres the window on the desktop and shows it without taking the focus; `drawn` tells
    // when its bands and picture are on the screen.
    void ShowCentred();

    // How many line pairs of the bands are drawn (0 to 11).
    int BandPairs() const { return BandPairsDrawn; }

signals:
    void Drawn();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void DrawBands();
    void DrawNextBandPair();
    void UpdateBandPair(int pair);

    PictureBox *Kaaba = nullptr;
    // Brings the next pair once the last one was painted.
    QTimer NextPair;
    int BandPairsDrawn = 0;
    bool DrawingBands = false;
};
