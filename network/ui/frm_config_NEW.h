#pragma once
// The instructor's group configuration window: one column a station (0, the
// instructor station, at the left; 1 to 15 the students), one row a group
// (0 at the bottom, set apart; 15 at the top). Each column shows its
// station's icon in the row of its group (networked or not) and a circle in
// the other rows; a click on any cell puts the station in that group at
// once, and three buttons regroup all students. Every change goes straight
// into PC_Group_number; the next model tick and status string carry it.
// Reached by name ("frm_config_NEW") through the window registry.
#include <QList>
#include <QPixmap>
#include <QWidget>

#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class Shape;
class TamskStretch;
class Timer;

// A picture control: shows its picture (or nothing) and reports clicks. An
// empty picture lets what lies beneath show through.
class PC_Picture_Box : public QWidget
{
    Q_OBJECT
public:
    explicit PC_Picture_Box(QWidget *parent = nullptr);
    void setPicture(const QPixmap &picture);
    QPixmap Picture() const { return m_picture; }
    bool hasPicture() const { return !m_picture.isNull(); }

signals:
    void Click(int index);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QPixmap m_picture;
};

class frm_config_NEW : public QWidget
{
    Q_OBJECT
public:
    // Geometry of the grid, twips within the grid frame.
    static constexpr double Cell_Width = 555;
    static constexpr double Cell_Height = 495;
    static constexpr double Column_Pitch = 600;
    static constexpr double Row_Pitch = 540;
    static constexpr double Group_0_Gap = 780; // group 0 below group 1
    static constexpr int32_t Window_Colour = 0xF5E8CF; // RGB(207, 232, 245)

    explicit frm_config_NEW(QWidget *parent = nullptr);

    // The load step (Load_Panel runs it).
    Q_INVOKABLE void Load();
    // Timer1, every 500 ms: headings and every column.
    void Timer1_Timer();

    // Click on cell (station n, group g).
    void PC_Click(int16_t n, int16_t g);
    void GROUP_0_cmd_Click();
    void GROUP_1_cmd_Click();
    void GROUP_n_cmd_Click();
    void Command2_Click(); // "Cancel"

    // Redraws one station's column: the icon in its group's row, circles in
    // the others; every cell stays visible and clickable.
    static void Move_PC_Picture(const QList<PC_Picture_Box *> &PC_picture,
                                const QList<Shape *> &PC_shape, int16_t PC_number,
                                int16_t PC_IS_Networked_to_this_Group);

    // Cell (n, g): PC00..PC15 and PC00_shape..PC15_shape, indexed by group.
    QList<PC_Picture_Box *> PC[16];
    QList<Shape *> PC_shape[16];
    QLabel *PC_label[16] = {};
    PC_Picture_Box *NET_image = nullptr;
    PC_Picture_Box *ALONE_image = nullptr;
    QPushButton *GROUP_0_cmd = nullptr;
    QPushButton *GROUP_1_cmd = nullptr;
    QPushButton *GROUP_n_cmd = nullptr;
    QPushButton *Command2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    TamskStretch *TamskStretch1 = nullptr;
    Timer *Timer1 = nullptr;

    // Top of the row of group g within the grid frame (twips).
    static double Row_Top(int16_t g);
    // Left of the column of station n within the grid frame (twips).
    static double Column_Left(int16_t n);

protected:
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void Build_Grid();
    void Build_Key_And_Buttons();
    void Set_All_Students(int16_t group, bool ownGroup);
};

// The two station icons and the logo, drawn by the program.
QPixmap Networked_Station_Icon(const QSize &size);
QPixmap Alone_Station_Icon(const QSize &size);

// Registers the window with the window registry.
void Register_Group_Config_Window();
