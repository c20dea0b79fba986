// Overlay text: the 8 x 8 font drawn as one quad per lit pixel, in pixels
// from the top-left corner.
#include <halvex/engine3d.h>

#include <algorithm>
#include <cstdint>

#include "3d/engine/colour_operand.h"
#include "3d/engine/gl.h"
#include "3d/engine/gl_state.h"
#include "3d/engine/overlay_font.h"
#include "3d/platform.h"
#include "3d/engine/tables.h"

namespace {

// Positions are worked in 64 bits and held to the int32 range, so a text
// placed far off the screen stays off it instead of wrapping.
GLfloat saturated(int64_t position) {
  return static_cast<GLfloat>(std::clamp<int64_t>(position, INT32_MIN, INT32_MAX));
}

void draw_glyph(const uint8_t* rows, int64_t left, int64_t top, int scale) {
  for (int row = 0; row < hvx3d_glyph_rows_count; ++row) {
    for (int column = 0; column < 8; ++column) {
      if ((rows[row] & (0x80 >> column)) == 0) continue;
      const GLfloat x = saturated(left + int64_t{column} * scale);
      const GLfloat y = saturated(top + int64_t{row} * scale);
      const auto side = static_cast<GLfloat>(scale);
      glVertex2f(x, y);
      glVertex2f(x + side, y);
      glVertex2f(x + side, y + side);
      glVertex2f(x, y + side);
    }
  }
}

// No colour, or one that cannot be read, is white.
void set_text_colour(const void* colour) {
  hvx3d_rgba bytes{};
  if (!hvx3d_read_colour(colour, &bytes)) bytes = {255, 255, 255, 255};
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
  for (int64_t index = 0; text[index] != '\0'; ++index) {
    const uint8_t* rows = hvx3d_glyph_rows(static_cast<unsigned char>(text[index]));
    if (rows) draw_glyph(rows, x + index * metrics.advance, y, metrics.scale);
  }
  glEnd();

  hvx3d_pop_pixel_projection();
  if (depth_test) glEnable(GL_DEPTH_TEST);
  if (lighting) glEnable(GL_LIGHTING);
  return 0;
}
