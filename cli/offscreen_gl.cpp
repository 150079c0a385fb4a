#include "cli/offscreen_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "run/cube_file.h"
#include "view/camera.h"
#include "view/scene.h"

// Marks a message for the translation tools and leaves it as it is: the drawing is
// shared with tests that know no language, and render says the message in the
// chosen one.
#define CLI_TEXT_NOOP(context, text) text

namespace cli {

namespace {

// The framebuffer object calls are not in OpenGL 1.1's library interface: they
// are looked up at run time.
struct FboCalls {
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
  PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
  PFNGLRENDERBUFFERSTORAGEPROC renderbufferStorage = nullptr;
  PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
  PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
  // Multisampling's two: none is needed to draw at all.
  PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC renderbufferStorageMultisample = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;

  bool Load() {
    genFramebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(eglGetProcAddress("glGenFramebuffers"));
    bindFramebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(eglGetProcAddress("glBindFramebuffer"));
    genRenderbuffers = reinterpret_cast<PFNGLGENRENDERBUFFERSPROC>(eglGetProcAddress("glGenRenderbuffers"));
    bindRenderbuffer = reinterpret_cast<PFNGLBINDRENDERBUFFERPROC>(eglGetProcAddress("glBindRenderbuffer"));
    renderbufferStorage =
        reinterpret_cast<PFNGLRENDERBUFFERSTORAGEPROC>(eglGetProcAddress("glRenderbufferStorage"));
    framebufferRenderbuffer =
        reinterpret_cast<PFNGLFRAMEBUFFERRENDERBUFFERPROC>(eglGetProcAddress("glFramebufferRenderbuffer"));
    checkFramebufferStatus =
        reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(eglGetProcAddress("glCheckFramebufferStatus"));
    deleteFramebuffers =
        reinterpret_cast<PFNGLDELETEFRAMEBUFFERSPROC>(eglGetProcAddress("glDeleteFramebuffers"));
    deleteRenderbuffers =
        reinterpret_cast<PFNGLDELETERENDERBUFFERSPROC>(eglGetProcAddress("glDeleteRenderbuffers"));
    renderbufferStorageMultisample = reinterpret_cast<PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC>(
        eglGetProcAddress("glRenderbufferStorageMultisample"));
    blitFramebuffer = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(eglGetProcAddress("glBlitFramebuffer"));
    return genFramebuffers && bindFramebuffer && deleteFramebuffers && deleteRenderbuffers && genRenderbuffers && bindRenderbuffer &&
           renderbufferStorage && framebufferRenderbuffer && checkFramebufferStatus;
  }
};

// The display, initialised once and terminated when the drawing is done.
class CEglDisplay {
 public:
  CEglDisplay() {
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) return;
    m_display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (m_display != EGL_NO_DISPLAY && !eglInitialize(m_display, nullptr, nullptr))
      m_display = EGL_NO_DISPLAY;
  }
  ~CEglDisplay() {
    if (m_display == EGL_NO_DISPLAY) return;
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_context != EGL_NO_CONTEXT) eglDestroyContext(m_display, m_context);
    // The display stays initialised: terminating it unloads the driver, whose
    // globals still hold some memory, and the process ends right after anyway.
  }
  CEglDisplay(const CEglDisplay&) = delete;
  CEglDisplay& operator=(const CEglDisplay&) = delete;

  bool Ok() const { return m_display != EGL_NO_DISPLAY; }

  // A compatibility context (the view draws with the fixed function pipeline),
  // current without any surface.
  bool MakeContext() {
    if (!eglBindAPI(EGL_OPENGL_API)) return false;
    const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(m_display, attributes, &config, 1, &count) || count < 1) config = nullptr;
    m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, nullptr);
    return m_context != EGL_NO_CONTEXT &&
           eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context);
  }

 private:
  EGLDisplay m_display = EGL_NO_DISPLAY;
  EGLContext m_context = EGL_NO_CONTEXT;
};

// A framebuffer object of colour and depth, samples a pixel (0: a plain one), bound;
// 0 when the OpenGL cannot make it, with nothing left behind.
GLuint MakeFramebuffer(const FboCalls& fbo, int width, int height, int samples) {
  GLuint framebuffer = 0;
  GLuint buffers[2] = {0, 0};
  fbo.genFramebuffers(1, &framebuffer);
  fbo.bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  fbo.genRenderbuffers(2, buffers);
  const GLenum formats[2] = {GL_RGBA8, GL_DEPTH_COMPONENT24};
  const GLenum attachments[2] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  for (int i = 0; i < 2; ++i) {
    fbo.bindRenderbuffer(GL_RENDERBUFFER, buffers[i]);
    if (samples > 0)
      fbo.renderbufferStorageMultisample(GL_RENDERBUFFER, samples, formats[i], width, height);
    else
      fbo.renderbufferStorage(GL_RENDERBUFFER, formats[i], width, height);
    fbo.framebufferRenderbuffer(GL_FRAMEBUFFER, attachments[i], GL_RENDERBUFFER, buffers[i]);
  }
  if (fbo.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return framebuffer;
  fbo.bindFramebuffer(GL_FRAMEBUFFER, 0);
  fbo.deleteFramebuffers(1, &framebuffer);
  fbo.deleteRenderbuffers(2, buffers);
  // A refused multisampled buffer leaves an error behind that is not the picture's.
  while (glGetError() != GL_NO_ERROR) {
  }
  return 0;
}

}  // namespace

bool RenderCube(const CCube& cube, int width, int height, float angleX, float angleY, Picture& out,
                std::string& why, const SceneExtras& extras) {
  CEglDisplay display;
  if (!display.Ok()) {
    why = CLI_TEXT_NOOP("Cli", "нет OpenGL без экрана (платформа EGL surfaceless из Mesa недоступна).");
    return false;
  }
  if (!display.MakeContext()) {
    why = CLI_TEXT_NOOP("Cli", "не удалось создать контекст OpenGL без экрана.");
    return false;
  }
  FboCalls fbo;
  if (!fbo.Load()) {
    why = CLI_TEXT_NOOP("Cli", "OpenGL без экрана не умеет рисовать в буфер кадра.");
    return false;
  }
  const GLuint framebuffer = MakeFramebuffer(fbo, width, height, 0);
  if (framebuffer == 0) {
    why = CLI_TEXT_NOOP("Cli", "буфер кадра такого размера создать не удалось.");
    return false;
  }
  // Drawn into the multisampled buffer where there is one, then resolved into the
  // plain one, whose pixels are read.
  GLuint multisampled = 0;
  const int samples = extras.samples;
  if (samples > 1 && fbo.renderbufferStorageMultisample != nullptr && fbo.blitFramebuffer != nullptr) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    if (most > 1) multisampled = MakeFramebuffer(fbo, width, height, std::min<int>(samples, most));
    if (multisampled == 0) fbo.bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  }

  // A context without a surface has no viewport of its own.
  glViewport(0, 0, width, height);
  view::InitGL(width, height);
  // The view buttons' turns: about the screen's x axis, then about the cube's y axis.
  view::CCamera camera;
  camera.SetOrientation(extras.orientation != nullptr
                            ? *extras.orientation
                            : view::Quat::AboutAxis(angleX, 1.0f, 0.0f, 0.0f) *
                                  view::Quat::AboutAxis(angleY, 0.0f, 1.0f, 0.0f));
  if (extras.distance > 0.0f) camera.SetDistance(extras.distance);
  view::RenderScene(cube, camera, width, height, extras.turn, extras.arrow, extras.options);
  if (multisampled != 0) {
    fbo.bindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
    fbo.bindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    fbo.blitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    fbo.bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  }

  out.width = width;
  out.height = height;
  out.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  // OpenGL's rows run from the bottom up.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(
        out.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)),
        out.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y + 1)),
        out.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)));
  return glGetError() == GL_NO_ERROR || (why = CLI_TEXT_NOOP("Cli", "ошибка OpenGL при рисовании."), false);
}

bool WritePng(const std::string& path, const Picture& picture, Message& why) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  errno = 0;
  if (png_image_write_to_file(&image, path.c_str(), 0, picture.rgba.data(), 0, nullptr) == 0) {
    const int error = errno;
    why = Message::Of(MessageId::kFileNamed,
                      {Message::Value(path), error != 0 ? SystemErrorMessage(error)
                                                        : Message::Value(std::string(image.message) + ".")});
    return false;
  }
  return true;
}

}  // namespace cli
