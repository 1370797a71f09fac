#pragma once
// The three-way valve symbol: three triangles meeting at the plug, one a way.
// A way whose flag is set is drawn open (ColourOpen), else closed
// (ColourClosed), on a BackColour surround. Way 1 points left, way 2 right and
// way 3 down; Rotation turns the symbol by quarter turns as the pipes run.
//
// The two path flags of the plant panels (True = that path open) are two of
// Way1..Way3, the two outlets of the symbol as it is turned: Way1 and Way2
// for a valve that switches between left and right, Way3 for the outlet
// downward. A panel that blinks a moving valve reads them back and inverts
// them.
//
// Properties by number: 1, 2, 3 the way flags, 4 BackColour.
// A click emits Click with the control-array index.
#include <QVariant>
#include <QWidget>
#include <cstdint>

class QPainter;

class Tamsk3WayValve : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int32_t BackColour READ BackColour WRITE setBackColour)
    Q_PROPERTY(bool Way1 READ Way1 WRITE setWay1)
    Q_PROPERTY(bool Way2 READ Way2 WRITE setWay2)
    Q_PROPERTY(bool Way3 READ Way3 WRITE setWay3)
    Q_PROPERTY(int32_t ColourOpen READ ColourOpen WRITE setColourOpen)
    Q_PROPERTY(int32_t ColourClosed READ ColourClosed WRITE setColourClosed)
    Q_PROPERTY(int Rotation READ Rotation WRITE setRotation)
public:
    explicit Tamsk3WayValve(QWidget *parent = nullptr);

    int32_t BackColour() const { return m_back; }
    void setBackColour(int32_t c);
    bool Way1() const { return m_way[0]; }
    bool Way2() const { return m_way[1]; }
    bool Way3() const { return m_way[2]; }
    void setWay1(bool on) { setWay(1, on); }
    void setWay2(bool on) { setWay(2, on); }
    void setWay3(bool on) { setWay(3, on); }
    bool way(int n) const { return n >= 1 && n <= 3 && m_way[n - 1]; }
    void setWay(int n, bool on);
    int32_t ColourOpen() const { return m_open; }
    void setColourOpen(int32_t c);
    int32_t ColourClosed() const { return m_closed; }
    void setColourClosed(int32_t c);
    int Rotation() const { return m_rotation; }
    void setRotation(int quarterTurns);

    bool setByNumber(int number, const QVariant &value);
    QVariant getByNumber(int number) const;

signals:
    void Click(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    // The whole symbol in its look; the paint lays it down from the shared pictures.
    void Paint_Symbol(QPainter &p) const;
    int32_t m_back = int32_t(0x8000000F);
    bool m_way[3] = {false, false, false};
    int32_t m_open = 0x00FF00;
    int32_t m_closed = 0x0000FF;
    int m_rotation = 0;
};
