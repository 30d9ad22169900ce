#pragma once

#include <QLine>
#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "common/aufgabe.h"
#include "geometry/geodreieck.h"
#include "geometry/geometrieweg.h"
#include "geometry/verlauf.h"
#include "geometry/zirkel.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/keycursor.h"

// The geometry workbench: a white drawing with a movable set square and compass, tools
// that mark points and join them, and four kinds of task told by the caption:
// reflections, rotations, perpendicular bisectors and angle bisectors, and free
// construction without a task. The set square and the compass are parts of it of their
// own (geometry/geodreieck.h, geometry/zirkel.h); what is drawn is kept in a Verlauf, so
// that the pupil can take steps back.
class TForm10 : public Form, public Geodreieck, public Zirkel {
  Q_OBJECT

 public:
  explicit TForm10(QWidget* parent = nullptr);
  ~TForm10() override;

  Image* Image1;  // the drawing
  Panel* Panel1;
  Button* button3;
  Button* Button2;
  BitBtn* HelpBtn;
  BitBtn* CancelBtn;
  Button* Button4;
  Button* Button6;
  Button* Button7;
  Button* Button8;
  Label* Label1;    // what to do in a rotation task
  Label* Label2;    // the verdict, or what is missing for one
  Button* Button9;  // "Rückgängig"
  // The keyboard's way to press on the drawing: marks and the points of a line.
  KeyboardCursor* Zeiger;

  void oeffnen(const QString& text);
  void FormCreate();
  void FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void FormMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Button2Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void ZeigerDown(QPoint p);
  void ZeigerUp(QPoint p);

  // The instruments by keyboard, while one of them has the focus: the arrow keys move it a
  // pixel (with Shift 10), Ctrl+Left and Ctrl+Right turn it a degree (with Shift 10), the
  // compass opens and closes with Ctrl+Up and Ctrl+Down and draws its circle with Space
  // or Return. Each goes the way of the mouse's drag.
  bool geodreieckTaste(int taste, Qt::KeyboardModifiers umschalt);
  bool zirkelTaste(int taste, Qt::KeyboardModifiers umschalt);

  void button3Click();
  void aufgabestellen();
  void zeichnen() override;
  void spiegeln(int& x, int& y, QPoint punkt) const;
  void Button4Click();
  // Draws the perpendicular bisector of PQ, given in task units, with the canvas's pen.
  void mittelsenkrechte(Canvas& c, QPointF p, QPointF q) const;

  // Whether the present task can be finished in the present mode: a triangle with sides
  // of at least 2 cm on the set square's scale and no angle below 15 degrees, its
  // vertices and image points inside the smallest drawing with a margin, each vertex 1 cm
  // to 5 cm from the axis or 1 cm to 10 cm from the centre, names of the vertices that
  // touch no line, an angle the set square can show, a segment or arms of at least 2 cm.
  bool loesbar() const;

  // How far a mark or a line may lie from the true one and still count as right. The set
  // square turns to whole degrees, so a pupil who works with it as the help teaches has it
  // at most half a degree off; the image lands that much beside the true point, the more
  // the farther it is constructed from the axis, the centre, the midpoint or the vertex.
  // One millimetre, the scale's finest division, covers reading whole millimetres and the
  // pixel the mark is set on. The distances a task allows keep every tolerance below 2 mm,
  // so that a mark 2 mm off, found by eye, is always wrong.
  static constexpr double millimeter = 3;
  // A reflection's image, for a vertex so far from the axis: the perpendicular half a
  // degree off moves the foot, and the image twice as far.
  static double toleranzSpiegelung(double abstandZurAchse);
  // A rotation's image, for a vertex so far from the centre: half a degree of arc.
  static double toleranzDrehung(double abstandZumZentrum);
  // A bisector so far from the midpoint or the vertex along it.
  static double toleranzLinie(double abstand);
  // Each vertex of a task lies at least 1 cm from the axis and the centre, so that its
  // image is a point of its own, and at most so far that the tolerance stays below 2 mm.
  static constexpr double kleinsterAbstand = 30;
  static constexpr double groessterAchsenabstand = 150;
  static constexpr double groessterZentrumsabstand = 300;
  // The pupil's line must run along the true bisector inside the figure for at least
  // this much of the graded stretch (1 cm), not only beside it or beyond.
  static constexpr double kleinsteUeberdeckung = 30;
  // The stretch of the true bisector that is graded and drawn in red: the perpendicular
  // bisector as long as the segment about its midpoint, the angle bisector from the
  // vertex as long as the shorter arm. In drawing pixels, from the present task.
  QLineF bewerteteStrecke() const;
  // The drawing of the window at its restored size, the smallest the window is made for,
  // and the margin kept free inside it.
  static constexpr int kleinstebreite = 1017;
  static constexpr int kleinstehoehe = 627;
  static constexpr int zeichenrand = 20;

  // Drawing pixel of a task coordinate, cut towards zero; of a task point, rounded.
  int pixel(double c) const;
  QPoint pixelpunkt(QPointF p) const;

  // The modes, read from the caption's 13th and 30th characters.
  enum class Modus { keiner, spiegelung, drehung, mittelsenkrechte, winkelhalbierende, frei };
  Modus modus() const;
  bool spiegelmodus() const;
  bool drehmodus() const;
  bool mittelsenkrechtemodus() const;
  bool winkelhalbierendemodus() const;
  bool freimodus() const;
  // The exercise's key in the pupil's record; the task and the pupil's marks or line in
  // drawing pixels, as the record keeps them.
  QString uebung() const;
  QString aufgabentext() const;
  QString antworttext() const;

  // The point turned about the centre by the angle in degrees, counter-clockwise on the
  // screen; exactly, and rounded to a pixel.
  static QPointF drehung(QPointF punkt, QPointF zentrum, double grad);
  static QPoint gedreht(QPoint punkt, QPoint zentrum, double grad);
  // The mirror image of a point at the axis, exactly.
  QPointF spiegelbild(QPointF punkt) const;

  int drehpunktx = 0;
  int drehpunkty = 0;
  // The angle of a rotation task in degrees, kept apart from the set square's angle.
  int drehwinkel = 0;
  int achsex1 = 0;
  int achsey1 = 0;
  int achsex2 = 0;
  int achsey2 = 0;
  // The mode in which the present task was made; none before the first.
  Modus aufgabenmodus = Modus::keiner;
  // The two points of the pupil's last line since the new task.
  std::optional<QLine> letzteLinie;
  // The pupil's marks since the new task; of more than three the last three count.
  int markenzahl = 0;
  // Where the names of the vertices and of their images are written (the corners of
  // their texts), placed with the task so that they touch no line.
  std::array<QPoint, 3> namenstellen{};
  std::array<QPoint, 3> bildnamenstellen{};
  // The task shown, its verdicts and what of it counts: the red solution, drawn at the
  // first check, ends what counts.
  Aufgabe aufgabe;

  // The task of the present mode, for its hints and worked solution.
  Geometrieaufgabe aufgabenwert() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void geodreieckVerbergen() override;
  void kreis(int x1, int y1, int x2, int y2) override;

 private:
  // What a step of the pupil's changes besides the drawing, put back when it is taken back.
  struct Schuelerstand {
    std::array<QPoint, 3> punkte;
    int punktnr;
    std::array<QPoint, 2> linienpunkte;
    int liniennr;
    int linienpunktzahl;
    std::optional<QLine> letzteLinie;
    int markenzahl;
  };
  Schuelerstand schuelerstand() const;
  void schuelerstandSetzen(const Schuelerstand& stand);
  void schuelerschritt(Verlauf::Zeichenschritt schritt);

  // What each mode keeps while another is shown: its task, the pupil's work on it and its
  // drawing. The window's fields and unit variables hold the shown mode's.
  struct Modusstand {
    std::array<QPointF, 3> figur{};
    int achsex1 = 0, achsey1 = 0, achsex2 = 0, achsey2 = 0;
    int drehpunktx = 0, drehpunkty = 0, drehwinkel = 0;
    Modus aufgabenmodus = Modus::keiner;
    std::array<QPoint, 3> namenstellen{}, bildnamenstellen{};
    Schuelerstand schueler{};
    Aufgabe aufgabe;
    std::unique_ptr<Verlauf> verlauf;
  };
  // Puts the shown mode's state away and takes up the new one's (a blank drawing without
  // a task the first time), drawn anew at the drawing's present size.
  void modusWechseln(Modus neu);
  // A bitmap of the drawing's present size, with everything kept drawn on it again.
  void zeichnungAnpassen();
  std::map<Modus, Modusstand> modusstaende;
  Modus gezeigterModus = Modus::keiner;

  void ziehen();
  void ersatzaufgabe();
  void aufgabezeigen();
  Verlauf::Zeichenschritt figurzeichnung() const;
  std::array<QPoint, 3> ecken() const;
  // The image points as the solution draws them, rounded to pixels.
  std::array<QPoint, 3> bildecken() const;
  // Places the names of the vertices and of the images of the present task; false when
  // one cannot be placed clear of the lines.
  bool beschriftung(std::array<QPoint, 3>& namenorte, std::array<QPoint, 3>& bildnamenorte) const;
  void loesung(Verlauf::Zeichenschritt schritt);
  void drehungpruefen();
  void winkelhalbierende();
  void urteilen();
  void fehlt(const QString& was);

  std::unique_ptr<Verlauf> verlauf;
};

extern TForm10* Form10;

// The unit's state, one set for the one window; it lives for the whole run.
extern int nullpunkt;  // drawing pixel of the task coordinate 0
extern int einheit;    // drawing pixels per task unit
extern bool punktmodus;
extern std::array<QPoint, 3> punkte;        // the triangle tool's slots 1..3
extern std::array<QPoint, 2> linienpunkte;  // the line tool's slots 1..2
extern int punktnr;                         // slot of the newest point, 0 for none
extern int liniennr;
extern int linienpunktzahl;  // points placed in the run, counted up to 2
extern std::array<QPoint, 3> bildpunkte;
extern std::array<QPointF, 3> figur;  // the task's points in task units

// Every unit variable back to its first value, as at the start of a run.
void geometrieNullen();
