// Every text inside its box: each text of every picture the classroom windows draw, within
// its picture, and each caption of their buttons and single-line labels within the control, at
// every zoom the screen takes. Measured with the face the windows draw in, apart from the
// program's own layout.
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>

#include <string>
#include <vector>

#include "Grabacion.h"
#include "MainWindowFixture.h"
#include "ui/modelo/Esquemas.h"
#include "ui/modelo/Evolucion.h"
#include "ui/modelo/Poblacion.h"
#include "ui/modelo/Practica.h"
#include "ui/vistas/Generaciones.h"
#include "ui/vistas/Pasos.h"

namespace {

// The texts of a drawing that stand out of it, each with where it reaches.
std::vector<std::string> outside(const win::Drawing& d) {
    std::vector<std::string> out;
    for (const win::Shape& s : d.shapes) {
        if (s.kind != win::Shape::Kind::Text || s.text.empty()) {
            continue;
        }
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(std::max(1, static_cast<int>(s.textSize + 0.5)));
        font.setBold(s.bold);
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(QString::fromStdString(s.text));
        const win::PointF at = s.points.front();
        const double left = s.align == win::Align::Left     ? at.x
                            : s.align == win::Align::Center ? at.x - width / 2
                                                            : at.x - width;
        const double half = metrics.ascent() / 2;  // the digits' and capitals' half height
        if (left < -0.5 || left + width > d.size.width + 0.5 || at.y - half < -0.5 ||
            at.y + half > d.size.height + 0.5) {
            out.push_back(s.text + " from " + std::to_string(left) + " to " +
                          std::to_string(left + width) + " of " + std::to_string(d.size.width));
        }
    }
    return out;
}

// The same of every picture "Generaciones" draws of generation gen, the third schema chosen.
std::vector<std::string> outsideOfGeneration(const TEvolucion& e, int gen,
                                             const std::vector<TEsquema>& schemata) {
    std::vector<std::string> out;
    const TFilasEsquemas filas(e, schemata);
    for (const TVista& v :
         {TablaGeneracion(e, gen, U','), CrucesGeneracion(e, gen, U','),
          GraficoGeneraciones(e, gen, 1000, U','), TablaGeneracion(e, gen, U',', &schemata[2]),
          EsquemasGeneracion(e, gen, filas, 2, U','),
          GraficoDeEsquemas(e, gen, 1000, filas, U',')}) {
        for (std::string& text : outside(v.dibujo)) {
            out.push_back(std::move(text));
        }
    }
    return out;
}

TEST(EveryText, InsideEveryPictureOfGenerationsStepsAndPractice) {
    Grabacion g;
    for (int press = 1; press <= 5; ++press) {
        const TPulsacion p = g.press(0.6f, press == 3 ? 0.2f : 0.0f);
        for (int n = 1; n <= kNumEtapas; ++n) {
            EXPECT_EQ(outside(Etapa(p, n, U',').dibujo), std::vector<std::string>{})
                << "press " << press << ", stage " << n;
        }
        TEvolucion e;
        e.Empezar(p);
        for (int k = 0; k < 60; ++k) {
            e.Siguiente(k < 30 ? 0.6f : 0.95f, k < 20 ? 0.0f : 0.125f);
        }
        const std::vector<TEsquema> schemata = {
            *LeerEsquema("1*****", 6), *LeerEsquema("*10***", 6), *LeerEsquema("1****0", 6)};
        for (int gen = 0; gen <= 60; gen += 5) {
            EXPECT_EQ(outsideOfGeneration(e, gen, schemata), std::vector<std::string>{})
                << "press " << press << ", generation " << gen;
        }
    }
    TPractica practica;
    for (int exercise = 1; exercise <= 3; ++exercise) {
        practica.Nuevo(0.6f, 0.1f, U',');
        for (const TPregunta& q : practica.preguntas()) {
            EXPECT_EQ(outside(DibujoSinRespuesta(practica.pulsacion(), q.etapa, U',', q.individuo,
                                                 practica.borrador())),
                      std::vector<std::string>{})
                << "exercise " << exercise << ", stage " << q.etapa;
        }
    }
}

// The same for populations typed in, from the smallest to the largest the window takes: their
// chromosomes' lengths move the table's columns and put a mating's children one under the other.
TEST(EveryText, InsideEveryPictureOfAPopulationTypedIn) {
    const struct {
        const char* population;
        std::vector<const char*> schemata;
    } runs[] = {
        {"101 010", {"1**", "*10", "1*0"}},
        {"01101 11000 01000 10011", {"1****", "*10**", "1***0"}},
        {"0110100 1001011 1111100 0000011 1010101 0101010", {"1******", "*10****", "1*****0"}},
        {"0110100111 1001011000 1111100000 0000011111 1010101010 0101010101 1100110011 "
         "0011001100 1110001110 0001110001",
         {"1*********", "*10*******", "1********0"}},
        {"1111111111 1111111110 1111111101 1111111011 1111110111 1111101111 1111011111 "
         "1110111111 1101111111 1011111111",
         {"1*********", "11111111**", "1********1"}},
    };
    for (const auto& run : runs) {
        const TPoblacionPropia propia = *LeerPoblacion(run.population);
        std::vector<TEsquema> schemata;
        for (const char* h : run.schemata) {
            schemata.push_back(*LeerEsquema(h, propia.LongCad));
        }
        TEvolucion e;
        e.Empezar(propia, TProbabilidad(0.6f), TProbabilidad(0.05f));
        for (int k = 0; k < 40; ++k) {
            e.Siguiente(0.6f, 0.05f);
        }
        for (int gen = 0; gen <= 40; gen += 4) {
            EXPECT_EQ(outsideOfGeneration(e, gen, schemata), std::vector<std::string>{})
                << run.population << ", generation " << gen;
        }
    }
}

// The captions of the buttons and the single-line labels of every classroom window, at each
// zoom step the screen takes.
TEST_F(MainWindowTest, EveryCaptionInsideItsControlAtEveryZoom) {
    aula->CrearVentanasDeClase();
    press();
    aula->Abrir(TVentanaPasos::kNombre);
    aula->Abrir(TVentanaGeneraciones::kNombre);
    aula->Abrir(TVentanaPractica::kNombre);
    aula->Abrir(TVentanaDetalle::kNombre);
    for (win::Form* form :
         std::vector<win::Form*>{aula->de<TVentanaPasos>(), aula->de<TVentanaGeneraciones>(),
                                 aula->de<TVentanaPractica>(), aula->de<TVentanaDetalle>()}) {
        QWidget* top = topLevel(form->name().c_str());
        ASSERT_NE(top, nullptr) << form->name();
        for (;;) {
            QApplication::processEvents();
            for (QPushButton* b : top->findChildren<QPushButton*>()) {
                const double room = b->contentsRect().width() - 4;
                EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), room)
                    << form->name() << " " << b->objectName().toStdString() << " at "
                    << form->zoom() << " %";
            }
            for (QLabel* l : top->findChildren<QLabel*>()) {
                if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull()) {
                    continue;
                }
                // The ink, to within the anti-aliased pixel a last glyph's edge may reach
                // past its advance.
                EXPECT_LE(l->fontMetrics().boundingRect(l->text()).right(),
                          l->contentsRect().right() + 1)
                    << form->name() << " " << l->objectName().toStdString() << " at "
                    << form->zoom() << " %";
            }
            const int before = form->zoom();
            form->zoomIn();
            if (form->zoom() == before) {
                break;
            }
        }
    }
}

}  // namespace
