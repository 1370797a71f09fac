// The background colour rules: which control types take the colour, the
// labels that follow it only from button face, silver or white, and the fixed
// exceptions of a few windows.
#include "BackColour.h"
#include "Controls.h"
#include "DeviVuzPump.h"
#include "Pump.h"
#include "Tamsk3WayValve.h"
#include "TamskStretch.h"
#include "TamskValveV1_2.h"
#include "VB.h"

#include <QApplication>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Stands in for the plot control of the Mollier chart: palette indices.
class Fake_Graph : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Background MEMBER Background)
    Q_PROPERTY(int OverlayColor MEMBER OverlayColor)
public:
    using QWidget::QWidget;
    // Both indices start at -1, which no case of the Mollier test expects, so a property that was
    // not written cannot pass by chance.
    int Background = -1;
    int OverlayColor = -1;
};

// Colours are packed with red in the lowest byte, so this one is 0xF5E8CF and plain red is
// 0x0000FF, the reverse of the usual web order.
constexpr int32_t Blue_Grey = RGB(207, 232, 245);
constexpr int32_t Silver = 0xC0C0C0;
constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Red = 0x0000FF;

class BackColourTest : public ::testing::Test
{
};

// For button face the label is left as it was made, with no call to Set_BackColor. The difference
// matters to the painting tests, where a control that was given a colour may paint it, while an
// untouched one lets a drawing show through.
QLabel *Label_With(QWidget *parent, const QString &name, int32_t back)
{
    auto *l = Make_Control<QLabel>(parent, name);
    if (back != VB_Button_Face)
        Set_BackColor(l, back);
    return l;
}

} // namespace

TEST_F(BackColourTest, EachTypeTakesTheColourByItsRule)
{
    QWidget form;
    // The controls under test are children of the stretch and not of the form, so the call on the
    // form has to reach down through a container to find them.
    auto *stretch = Make_Control<TamskStretch>(&form, "TamskStretch1");
    auto *face = Label_With(stretch, "Label1", VB_Button_Face);
    auto *silver = Label_With(stretch, "Label2", Silver);
    auto *white = Label_With(stretch, "Label3", White);
    auto *status = Label_With(stretch, "Label4", Red);
    auto *frame = Make_Control<QGroupBox>(stretch, "Frame1");
    Set_BackColor(frame, Red);
    auto *valve = Make_Control<TamskValveV1_2>(stretch, "valve", 3);
    auto *three = Make_Control<Tamsk3WayValve>(stretch, "Three_way_VV", 1);
    auto *own = Make_Control<Pump>(stretch, "Pump1", 0);
    auto *maker = Make_Control<DeviVuzPump>(stretch, "TamskPump1", 2);
    auto *line = Make_Control<Line>(stretch, "Line1");
    line->setBorderColor(Red);
    auto *shape = Make_Control<Shape>(stretch, "Shape1");
    shape->setFillColor(Red);
    auto *button = Make_Control<QPushButton>(stretch, "Command1");

    Apply_Back_Colour(&form, Blue_Grey);

    EXPECT_EQ(Get_BackColor(face), Blue_Grey);
    EXPECT_EQ(Get_BackColor(silver), Blue_Grey);
    EXPECT_EQ(Get_BackColor(white), Blue_Grey);
    EXPECT_EQ(Get_BackColor(status), Red) << "a coloured status label keeps its colour";
    EXPECT_EQ(Get_BackColor(frame), Blue_Grey) << "a frame follows whatever it was";
    EXPECT_EQ(valve->BackColour(), Blue_Grey);
    EXPECT_EQ(three->BackColour(), Blue_Grey);
    EXPECT_EQ(own->Back_color(), Blue_Grey);
    EXPECT_EQ(maker->Back_color(), Blue_Grey);
    EXPECT_EQ(line->BorderColor(), Red);
    EXPECT_EQ(shape->FillColor(), Red);
    EXPECT_EQ(Get_BackColor(button), VB_Button_Face);
    EXPECT_EQ(stretch->BackColour(), VB_Button_Face) << "the container is given its colour apart";
    // Given it as the load gives it, the window shows the colour where the
    // label stands.
    stretch->setBackColour(Blue_Grey);
    stretch->setGeometry(0, 0, 200, 200);
    // The label has no text and its top left is at (150, 150), so the pixel at (151, 151) is plain
    // background. The stretch lies at the form's origin, which makes the label's coordinates good
    // for the form's picture too.
    face->setGeometry(150, 150, 40, 20); // clear of the others
    EXPECT_EQ(form.grab().toImage().pixelColor(151, 151), QColor(207, 232, 245)) << "and shows it";
}

TEST_F(BackColourTest, ALabelFollowsOnlyFromButtonFaceSilverOrWhite)
{
    QWidget form;
    auto *label = Label_With(&form, "Label1", VB_Button_Face);
    // The steps run on one label and each starts from the colour the last one left. The first
    // turns button face into blue-grey; from then on the label is none of the three plain colours,
    // so the pink and even the white leave it alone.
    const struct {
        int32_t applied;
        int32_t after;
    } steps[] = {
        {Blue_Grey, Blue_Grey}, // from button face
        {RGB(255, 200, 200), Blue_Grey}, // the default blue-grey is no longer plain
        {White, Blue_Grey},
    };
    for (const auto &s : steps) {
        Apply_Back_Colour(&form, s.applied);
        EXPECT_EQ(Get_BackColor(label), s.after) << std::hex << s.applied;
    }
    Set_BackColor(label, White); // after a white background ...
    Apply_Back_Colour(&form, RGB(255, 200, 200));
    EXPECT_EQ(Get_BackColor(label), RGB(255, 200, 200)) << "... it follows the next colour again";
}

TEST_F(BackColourTest, WindowExceptionsOverrideTheTypeRules)
{
    // The property is held by name and read through Qt's property system, so one loop can check
    // valves and pumps although their types and property names differ.
    struct Element {
        const char *array;
        int index;
        const char *property;
        int32_t expected; // -1: the applied colour
    };
    struct Case {
        const char *window;
        std::vector<Element> elements;
    };
    // Applied is a marker and not a colour: the colours used here are all zero or above, so -1
    // cannot be mistaken for one of them.
    const int32_t Grey = 0x808080, Pale = 0xC0FFFF, Applied = -1;
    // Three of the windows also list an element that is no exception, such as valve 14 beside 13
    // in Ballast_BULK, to show that the fixed colour does not spill over to it.
    std::vector<Case> cases = {
        {"Ballast_BULK", {{"valve", 1, "BackColour", Grey}, {"valve", 13, "BackColour", Grey},
                          {"valve", 30, "BackColour", Grey}, {"valve", 14, "BackColour", Applied}}},
        {"Stbd_Boiler", {{"valve", 443, "BackColour", Pale}, {"valve", 437, "BackColour", Pale},
                         {"valve", 433, "BackColour", Pale}, {"valve", 463, "BackColour", Applied}}},
        {"Port_Boiler", {{"valve", 473, "BackColour", Pale}, {"valve", 467, "BackColour", Pale},
                         {"valve", 463, "BackColour", Pale}}},
        {"SSDG_NEW_DA", {{"valve", 32, "BackColour", Grey}, {"valve", 33, "BackColour", Grey},
                         {"valve", 26, "BackColour", Grey}, {"valve", 34, "BackColour", Grey},
                         {"TamskPump1", 1, "Back_color", Grey}, {"TamskPump1", 0, "Back_color", Applied}}},
    };
    // Fills in valves 2 to 12, which with 1, 13 and 30 above makes fourteen fixed valves. It
    // relies on Ballast_BULK staying the first case.
    for (int i = 2; i <= 12; ++i)
        cases[0].elements.push_back({"valve", i, "BackColour", Grey});
    for (const Case &c : cases) {
        QWidget form;
        form.setObjectName(c.window);
        for (const Element &e : c.elements) {
            if (QString(e.array) == "valve")
                Make_Control<TamskValveV1_2>(&form, e.array, e.index);
            else
                Make_Control<DeviVuzPump>(&form, e.array, e.index);
        }
        // Both colours go to the same form in turn. The second pass shows that a fixed element
        // stays fixed when called again, and that an ordinary one moves on from blue-grey to
        // white.
        for (int32_t colour : {Blue_Grey, White}) {
            Apply_Back_Colour(&form, colour);
            for (const Element &e : c.elements) {
                QObject *o = Find_Control(&form, e.array, e.index);
                EXPECT_EQ(o->property(e.property).toInt(), e.expected == Applied ? colour : e.expected)
                    << c.window << " " << e.array << "(" << e.index << ")";
            }
        }
    }
}

TEST_F(BackColourTest, LinesShapesAndTheMollierGraphOfNamedWindows)
{
    QWidget bunkers;
    bunkers.setObjectName("Bunkers");
    // Two elements of the array are made, so that a rule reaching only the first would be caught.
    // Line1 is the counter-example: a line of the same type and window that keeps its 0.
    auto *thick0 = Make_Control<Line>(&bunkers, "Thick_line", 0);
    auto *thick1 = Make_Control<Line>(&bunkers, "Thick_line", 1);
    auto *other = Make_Control<Line>(&bunkers, "Line1");
    Apply_Back_Colour(&bunkers, Blue_Grey);
    EXPECT_EQ(thick0->BorderColor(), Blue_Grey);
    EXPECT_EQ(thick1->BorderColor(), Blue_Grey);
    EXPECT_EQ(other->BorderColor(), 0);

    // Condensate_4 is the counter-example: it holds a shape of the same name, which must keep its
    // grey because the rule depends on the window as well as on the control.
    for (const char *name : {"Gland_Steam", "Gland_Steam_Full_away", "Condensate_4"}) {
        QWidget w;
        w.setObjectName(name);
        auto *seal = Make_Control<Shape>(&w, "Loop_Seal_shape");
        seal->setFillColor(0x808080);
        Apply_Back_Colour(&w, Blue_Grey);
        EXPECT_EQ(seal->FillColor(), QString(name) == "Condensate_4" ? 0x808080 : Blue_Grey) << name;
    }

    QWidget mollier;
    mollier.setObjectName("Mollier");
    auto *graph = new Fake_Graph(&mollier);
    // The graph is created with plain new, so it has to be registered by hand to be found under
    // its name. The window is its parent and deletes it.
    Register_Control(graph, "Graph1");
    // White gives the pair 15 and 0, while blue-grey and black both give 7 and 15. White comes
    // first, so the second case also shows that both properties are written anew and do not keep
    // their former values.
    const struct {
        int32_t colour;
        int background, overlay;
    } cases[] = {{White, 15, 0}, {Blue_Grey, 7, 15}, {0, 7, 15}};
    for (const auto &c : cases) {
        Apply_Back_Colour(&mollier, c.colour);
        EXPECT_EQ(graph->Background, c.background) << std::hex << c.colour;
        EXPECT_EQ(graph->OverlayColor, c.overlay) << std::hex << c.colour;
    }
}

TEST_F(BackColourTest, AMissingControlEndsTheCallThere)
{
    QWidget form;
    form.setObjectName("Ballast_BULK");
    // The fixed colours are set in order of index. Valves 1 to 4 turn grey, the search for valve 5
    // fails and ends the call, and so valve 6 is left with the blue-grey that its type rule gave
    // it.
    for (int i : {1, 2, 3, 4, 6, 7}) // valve(5) is missing
        Make_Control<TamskValveV1_2>(&form, "valve", i);
    Apply_Back_Colour(&form, Blue_Grey);
    EXPECT_EQ(Control<TamskValveV1_2>(&form, "valve", 4)->BackColour(), 0x808080);
    EXPECT_EQ(Control<TamskValveV1_2>(&form, "valve", 6)->BackColour(), Blue_Grey)
        << "the exceptions stop at the first control that is not there";
}

#include "test_back_colour.moc"

TEST_F(BackColourTest, ALabelOverADrawingShowsTheDrawingUnlessGivenAColourOfItsOwn)
{
    QWidget form;
    auto *stretch = Make_Control<TamskStretch>(&form, "TamskStretch1");
    stretch->resize(200, 100);
    auto *drawing = Make_Control<Shape>(stretch, "Shape1");
    // The drawing is filled solid over the whole stretch, so a pixel of a label that paints no
    // background must come out green.
    drawing->setFillStyle(Shape::FillSolid);
    drawing->setFillColor(RGB(0, 128, 0));
    drawing->setGeometry(0, 0, 200, 100);
    // The first two labels start from plain colours and follow the window's colour without
    // painting it. The third has a yellow of its own, so it neither follows nor lets the drawing
    // through.
    const struct {
        const char *name;
        int32_t back;     // as the window's load leaves it
        QColor shows;     // under the label, clear of its text
    } cases[] = {
        {"Label1", VB_Button_Face, QColor(0, 128, 0)},
        {"Label2", White, QColor(0, 128, 0)},
        {"Label3", RGB(255, 255, 0), QColor(255, 255, 0)},
    };
    QList<QLabel *> labels;
    // Labels 50 wide are set 60 apart, at 10, 70 and 130, so none covers another and the last ends
    // at 180, inside the stretch's 200.
    int x = 10;
    for (const auto &c : cases) {
        QLabel *l = Label_With(stretch, c.name, c.back);
        l->setText(QStringLiteral("x"));
        // The text goes to the bottom right, which keeps the pixel sampled near the top left free
        // of it.
        l->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        l->setGeometry(x, 10, 50, 40);
        labels << l;
        x += 60;
    }
    Apply_Back_Colour(&form, Blue_Grey);
    // The stretch is grabbed and not the form, so the labels' geometry, which is relative to the
    // stretch, can be used directly as picture coordinates.
    const QImage shot = stretch->grab().toImage();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].name);
        const QPoint corner = labels[i]->geometry().topLeft() + QPoint(3, 3);
        EXPECT_EQ(shot.pixelColor(corner), cases[i].shows);
    }
    // The stored colour and the painted one differ on purpose: the label reports blue-grey while
    // its pixels show the green drawing.
    EXPECT_EQ(Get_BackColor(labels[0]), Blue_Grey) << "it still takes the window's colour";
}

// The state colours of the panels as the station shows them (its style, as
// the program sets it): a button, a label lamp, a value box and a shape lamp
// given each colour paint that exact colour at their centre, small (as at
// 1280x1024) and large (as at 1920x1080); a button's caption, where it was
// given no colour of its own, reads on it (white on the dark ones, black on
// the light ones), and one given a colour keeps it.
TEST_F(BackColourTest, StateColoursPaintExactlyOnButtonsLampsAndBoxes)
{
    // Setting a style on a widget does not hand over ownership. The style is held here, outside
    // the loops, so that it outlives each form that uses it.
    std::unique_ptr<QStyle> style(New_Station_Style());
    const struct {
        const char *name;
        int32_t colour;
        QColor caption; // of a button given no text colour
    } colours[] = {
        {"red", 0x0000FF, Qt::white},
        {"dark red", 0x0000A0, Qt::white},
        {"green", 0x00FF00, Qt::black},
        {"dark green", 0x008000, Qt::white},
        {"mid green", RGB(0, 192, 0), Qt::white},
        {"yellow", 0x00FFFF, Qt::black},
        {"grey", 0xC0C0C0, Qt::black},
        {"dark grey", 0x808080, Qt::black},
    };
    // Every colour is tried at both sizes with a fresh form, so no colour or cached look is
    // carried over on the widgets from one case to the next.
    for (const QSize size : {QSize(61, 23), QSize(92, 35)}) {
        for (const auto &c : colours) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(size.width()));
            const QColor exact = Resolve_VB_Colour(c.colour);
            QWidget form;
            auto *button = Make_Control<QPushButton>(&form, "Command1");
            auto *lamp = Make_Control<QLabel>(&form, "Label1");
            auto *box = Make_Control<QLineEdit>(&form, "Text1");
            auto *shape = Make_Control<Shape>(&form, "Shape1");
            auto *captioned = Make_Control<QPushButton>(&form, "Command2");
            auto *white = Make_Control<QPushButton>(&form, "Command3");
            captioned->setText(QStringLiteral("TRIP"));
            white->setText(QStringLiteral("TRIP"));
            // The casts give the braced list one element type. The shape is missing from it
            // because it takes its colour as a fill, a few lines down, and not through
            // Set_BackColor.
            for (QWidget *w : {static_cast<QWidget *>(button), static_cast<QWidget *>(lamp),
                               static_cast<QWidget *>(box), static_cast<QWidget *>(captioned),
                               static_cast<QWidget *>(white)}) {
                w->setStyle(style.get());
                Set_BackColor(w, c.colour);
            }
            // Only Command3 is given a text colour. Command2 is left without one, so its caption
            // must take whichever of black or white the table names for the background.
            Set_ForeColor(white, RGB(255, 255, 255));
            shape->setFillStyle(Shape::FillSolid);
            shape->setFillColor(c.colour);
            // The widgets are stacked with a gap of 2 between them; at height 23 they start at 0,
            // 25, 50 and so on, and y ends as the height the form needs.
            int y = 0;
            for (QWidget *w : {static_cast<QWidget *>(button), static_cast<QWidget *>(lamp),
                               static_cast<QWidget *>(box), static_cast<QWidget *>(shape),
                               static_cast<QWidget *>(captioned), static_cast<QWidget *>(white)}) {
                w->setGeometry(0, y, size.width(), size.height());
                y += size.height() + 2;
            }
            form.resize(size.width(), y);
            // These four carry no text, so the centre pixel is pure background. The captioned
            // buttons are checked apart, since a letter could cover their centre.
            for (QWidget *w : {static_cast<QWidget *>(button), static_cast<QWidget *>(lamp),
                               static_cast<QWidget *>(box), static_cast<QWidget *>(shape)}) {
                const QImage shot = w->grab().toImage();
                EXPECT_EQ(shot.pixelColor(shot.rect().center()), exact) << w->objectName().toStdString();
            }
            // A captioned button: flat to its corners (inside its edge), its
            // caption in the colour that reads.
            auto caption_reads = [&](QWidget *w, const QColor &text) {
                const QImage shot = w->grab().toImage();
                // Leaves out 3 pixels on each side for the button's edge: 61 by 23 becomes 55 by
                // 17. The corners of what remains must have the exact colour, which rules out a
                // gradient or a rounded fill reaching that far in.
                const QRect inner = shot.rect().adjusted(3, 3, -3, -3);
                for (const QPoint corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(),
                                            inner.bottomRight()})
                    EXPECT_EQ(shot.pixelColor(corner), exact) << w->objectName().toStdString();
                // Counts pixels that match the text colour exactly. Smoothed edges of the letters
                // are blends and do not count, so it is enough that one pixel is found.
                int found = 0;
                for (int py = inner.top(); py <= inner.bottom(); ++py) {
                    for (int px = inner.left(); px <= inner.right(); ++px)
                        found += shot.pixelColor(px, py) == text;
                }
                EXPECT_GT(found, 0) << w->objectName().toStdString() << ": no caption in "
                                    << text.name().toStdString();
            };
            caption_reads(captioned, c.caption);
            // White is expected on the light colours as well: on yellow, Command2 reads black
            // while this one keeps the white it was given.
            caption_reads(white, Qt::white);
        }
    }
}

// A control's BackStyle over a drawing, read from its pixels clear of its
// text: an opaque one shows its colour, a transparent one the drawing. Each
// case a run of steps, each step with what the control then shows, for a
// label and a picture box alike.
TEST_F(BackColourTest, BackStyleShowsTheColourOrWhatStandsBehindWhateverCameBefore)
{
    // Green is the drawing behind the control. No step gives the control this colour, so green in
    // the picture always means that the drawing shows through.
    const QColor green(0, 128, 0);
    const QColor yellow = Resolve_VB_Colour(RGB(255, 255, 0));
    const QColor red = Resolve_VB_Colour(Red);
    const QColor blueGrey = Resolve_VB_Colour(Blue_Grey);
    using Step = std::function<void(QWidget *)>;
    auto opaque = [](QWidget *w) { Set_BackStyle(w, Back_Style::Opaque); };
    auto transparent = [](QWidget *w) { Set_BackStyle(w, Back_Style::Transparent); };
    // Returns a step that carries its colour by value, because the step is stored in the table and
    // run long after this call has ended.
    auto back = [](int32_t colour) { return [colour](QWidget *w) { Set_BackColor(w, colour); }; };
    auto lit = [&](QWidget *w) {
        opaque(w);
        back(RGB(255, 255, 0))(w);
    };
    // The steps of a case build on each other. In the third, red and yellow are given while the
    // control is transparent and green stays visible; turning it opaque then shows yellow, the
    // last one given. In the fifth, repeating the blue-grey that the window's rule stored changes
    // nothing, but after red the same blue-grey is painted.
    const struct {
        const char *name;
        std::vector<std::pair<Step, QColor>> steps;
    } cases[] = {
        {"lit, unlit, lit again", {{lit, yellow}, {transparent, green}, {lit, yellow}}},
        {"lit again by its style alone", {{lit, yellow}, {transparent, green}, {opaque, yellow}}},
        {"a colour given while transparent waits for the style",
         {{transparent, green}, {back(Red), green}, {back(RGB(255, 255, 0)), green},
          {opaque, yellow}}},
        {"given a colour with no style chosen, it paints it",
         {{back(Red), red}, {back(RGB(255, 255, 0)), yellow}}},
        {"the window's colour rule shows the drawing until another colour",
         {{[&](QWidget *w) { Set_BackColor_Unpainted(w, Blue_Grey); }, green},
          {back(Blue_Grey), green}, {back(Red), red}, {back(Blue_Grey), blueGrey}}},
        {"the window's colour rule keeps a chosen style",
         {{lit, yellow}, {[&](QWidget *w) { Set_BackColor_Unpainted(w, Blue_Grey); }, blueGrey},
          {transparent, green}, {[&](QWidget *w) { Set_BackColor_Unpainted(w, Red); }, green}}},
    };
    for (const char *kind : {"label", "picture"}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(kind) + ": " + c.name);
            // A new form for each case, so that a style or colour chosen in one case cannot decide
            // what the next one shows.
            QWidget form;
            form.resize(100, 60);
            auto *drawing = Make_Control<Shape>(&form, "Shape1");
            drawing->setFillStyle(Shape::FillSolid);
            drawing->setFillColor(RGB(0, 128, 0));
            drawing->setBorderStyle(Shape::BorderNone);
            drawing->setGeometry(form.rect());
            QWidget *control = nullptr;
            // Made into a string so that the texts are compared and not the addresses of two
            // literals.
            if (kind == std::string("label")) {
                auto *l = Make_Control<QLabel>(&form, "Label1");
                l->setText(QStringLiteral("Run"));
                control = l;
            } else {
                control = Make_Control<QWidget>(&form, "Picture1");
            }
            control->setGeometry(10, 10, 80, 40);
            int n = 0;
            for (const auto &[step, shows] : c.steps) {
                step(control);
                // The form is grabbed and not the control, because the drawing is the control's
                // sibling and would be missing from a picture of the control alone.
                const QImage shot = form.grab().toImage();
                // The control spans x 10 to 89 and y 10 to 49, so the pixel taken is (86, 13). The
                // label's text starts at the left and is centred in height, which leaves that
                // corner clear.
                EXPECT_EQ(shot.pixelColor(control->geometry().topRight() + QPoint(-3, 3)), shows)
                    << "after step " << ++n;
                // The reported style must agree with the pixels: opaque exactly when something
                // other than the drawing shows, even where no step has chosen a style.
                EXPECT_EQ(Get_BackStyle(control) == Back_Style::Opaque, shows != green) << n;
            }
        }
    }
}
