// Overlay text: the 8 x 8 font drawn as one quad per lit pixel, in pixels
// from the top-left corner.
#include <halvex/engine3d.h>

#include "3d/engine/gl.h"
#include "3d/engine/gl_state.h"
#include "3d/engine/overlay_font.h"
#include "3d/platform.h"
#include "3d/engine/tables.h"

namespace {

void draw_glyph(const uint8_t* rows, int left, int top, int scale) {
  for (int row = 0; row < hvx3d_glyph_rows_count; ++row) {
    for (int column = 0; column < 8; ++column) {
      if ((rows[row] & (0x80 >> column)) == 0) continue;
      const auto x = static_cast<GLfloat>(left + column * scale);
      const auto y = static_cast<GLfloat>(top + row * scale);
      const auto side = static_cast<GLfloat>(scale);
      glVertex2f(x, y);
      glVertex2f(x + side, y);
      glVertex2f(x + side, y + side);
      glVertex2f(x, y + side);
    }
  }
}

void set_text_colour(const void* colour) {
  if (!colour) {
    glColor3f(1.0f, 1.0f, 1.0f);
    return;
  }
  const auto* bytes = static_cast<const unsigned char*>(colour);
  glColor3f(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f);
}

}  // namespace

extern "C" int32_t C3DScreen_RenderText(int32_t* variable, int32_t x, int32_t y, const char* text,
                                        const void* colour) {
  hvx3d_screen* screen = hvx3d_screen_get(variable);
  if (!screen || !text) return -1;
  hvx3d_platform_make_current(screen);
  const bool lighting = glIsEnabled(GL_LIGHTING);
  const bool depth_test = glIsEnabled(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  hvx3d_push_pixel_projection(screen);
  set_text_colour(colour);

  const hvx3d_glyph_metrics metrics = hvx3d_platform_glyph_metrics;
  glBegin(GL_QUADS);
  for (int index = 0; text[index] != '\0'; ++index) {
    const uint8_t* rows = hvx3d_glyph_rows(static_cast<unsigned char>(text[index]));
    if (rows) draw_glyph(rows, x + index * metrics.advance, y, metrics.scale);
  }
  glEnd();

  hvx3d_pop_pixel_projection();
  if (depth_test) glEnable(GL_DEPTH_TEST);
  if (lighting) glEnable(GL_LIGHTING);
  return 0;
}
