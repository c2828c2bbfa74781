// Draws the Windows build's main window after the first press of "Correr" into a BMP file, for
// docs/. Usage (under Wine): screenshot.exe FILE.bmp [ZOOMED.bmp DETAIL.bmp [WHEEL.bmp
// SITE.bmp [GENERATIONS.bmp [QUESTION.bmp FEEDBACK.bmp]]]], the others the main window at
// 150 %, the detail of that press, the step window at its first throw on the wheel and at the
// site, "Generaciones" at generation 8 of 30 made with Pro Mut 0.05, and "Práctica" at the first
// exercise's first throw, asked and answered wrong.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <vector>

#include "GenerationsPicture.h"
#include "PracticePicture.h"
#include "engine/Motor.h"
#include "ui/ventanas/Aula.h"
#include "ui/ventanas/VentanaAyuda.h"
#include "ui/ventanas/VentanaDetalle.h"
#include "ui/ventanas/VentanaGeneraciones.h"
#include "ui/ventanas/VentanaPasos.h"
#include "ui/ventanas/VentanaPractica.h"
#include "ui/ventanas/VentanasDeClase.h"
#include "window/Driver.h"
#include "window/Window.h"

namespace {

// Copies the pixels from the screen, not from the window itself, so the window must be showing,
// fully painted and uncovered when this runs; callers settle first and close one window before
// opening the next. Returns false when the file cannot be opened or closing it fails.
bool saveBitmap(HWND window, const char* path) {
    // The client area: without a window manager Wine draws no frame around it.
    RECT r;
    GetClientRect(window, &r);
    // A RECT is laid out as two POINTs, so one call moves both corners from client to screen
    // coordinates.
    MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&r), 2);
    const int width = r.right - r.left, height = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    // GetDIBits needs a bitmap that is not selected into a device context, so the old one goes
    // back first.
    SelectObject(memory, old);

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    // A positive height asks for the rows bottom-up, the order a BMP file holds them in, so the
    // buffer is written unchanged.
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    // Rows are padded to a multiple of four bytes: a width of 601 gives 1803 bytes, rounded up to
    // 1804.
    const int stride = (width * 3 + 3) & ~3;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(stride) * height);
    // At 24 bits there is no colour table, so the bare header can stand in for a BITMAPINFO.
    GetDIBits(memory, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&header),
              DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    FILE* out = std::fopen(path, "wb");
    if (out == nullptr) {
        return false;
    }
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(&header, sizeof header, 1, out);
    std::fwrite(pixels.data(), 1, pixels.size(), out);
    // Closing flushes what is still buffered, so a failure to write that shows up here.
    return std::fclose(out) == 0;
}

// Twenty rounds with a 50 ms sleep give painting and timers at least a second to finish before the
// screen is read.
void settle(win::Application& app) {
    for (int i = 0; i < 20; ++i) {
        win::driver::processMessages(app);
        Sleep(50);
    }
}

}  // namespace

// Exits 2 on a wrong count of arguments, 1 at the first picture that fails, leaving the rest
// undone, and 0 once all requested are saved.
int main(int argc, char** argv) {
    // The count includes the program name, so 1, 3, 5, 6 or 8 files are accepted; each group
    // requires those before it.
    if (argc != 2 && argc != 4 && argc != 6 && argc != 7 && argc != 9) {
        std::fprintf(stderr,
                     "usage: %s FILE.bmp [ZOOMED.bmp DETAIL.bmp [WHEEL.bmp SITE.bmp "
                     "[GENERATIONS.bmp [QUESTION.bmp FEEDBACK.bmp]]]]\n",
                     argv[0]);
        return 2;
    }
    TMotor motor;
    win::Application app(argv[0]);
    TAula aula(app, motor);
    aula.CrearVentanasDeClase();
    TVentana_ppal& ventana = aula.ventana();
    TVentanaPasos& pasos = *aula.de<TVentanaPasos>();
    TVentanaGeneraciones& generaciones = *aula.de<TVentanaGeneraciones>();
    TVentanaPractica& practica = *aula.de<TVentanaPractica>();
    ventana.show();
    win::driver::processMessages(app);
    // The detail and step windows opened later show this press, so it has to come first.
    ventana.Todo_boton.click();
    settle(app);
    const HWND main = FindWindowW(L"CruceForm", L"Visualización del Cruce");
    if (!saveBitmap(main, argv[1])) {
        return 1;
    }
    if (argc >= 4) {
        ventana.zoomIn();
        ventana.zoomIn();
        settle(app);
        if (!saveBitmap(main, argv[2])) {
            return 1;
        }
        ventana.zoomReset();
        aula.Abrir(TVentanaDetalle::kNombre);
        settle(app);
        if (!saveBitmap(FindWindowW(L"CruceForm", L"Detalle de la pulsación"), argv[3])) {
            return 1;
        }
        // Closed so that it cannot cover the next window on the screen.
        aula.de<TVentanaDetalle>()->close();
    }
    if (argc >= 6) {
        aula.Abrir(TVentanaPasos::kNombre);
        // The stages must ascend, since the loop below only steps forward: from 1, two steps reach
        // 3 and three more reach 6.
        for (const auto& [etapa, file] : {std::pair{3, argv[4]}, std::pair{6, argv[5]}}) {
            while (pasos.etapa() < etapa) {
                pasos.SiguienteClick();
            }
            settle(app);
            if (!saveBitmap(FindWindowW(L"CruceForm", L"Paso a paso"), file)) {
                return 1;
            }
        }
        pasos.close();
    }
    if (argc >= 7) {
        aula.Abrir(TVentanaGeneraciones::kNombre);
        showGenerationEightOfThirty(generaciones);
        settle(app);
        if (!saveBitmap(FindWindowW(L"CruceForm", L"Generaciones"), argv[6])) {
            return 1;
        }
        generaciones.close();
    }
    if (argc == 9) {
        showFirstThrowQuestion(practica);
        settle(app);
        // The handle serves both pictures, as the same window goes from question to answer.
        const HWND shown = FindWindowW(L"CruceForm", L"Práctica");
        if (!saveBitmap(shown, argv[7])) {
            return 1;
        }
        answerFirstThrowWrong(practica);
        settle(app);
        if (!saveBitmap(shown, argv[8])) {
            return 1;
        }
    }
    return 0;
}
