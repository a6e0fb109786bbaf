/*
 * Uploads a Batcher's vertices and indices whole and draws its batches in order, with textures and
 * shader programs made on first use and kept. DrawToScreen and DrawToTexture both go through Draw,
 * which starts a new pass, skips what lies under an opaque backdrop, hands the rest to DrawBatch
 * and then trims the textures. The constructor leaves both buffers bound and the attribute arrays
 * enabled, and Draw and DrawBatch rely on that.
 */
#include "engine/render/gles_backend.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <string>

#include "base/log.h"
#include "engine/assets/texture.h"

namespace tidehall {
namespace {

constexpr size_t kTextureBudget = 256 * 1024 * 1024;
constexpr int kPictureUnit = 0;
constexpr int kMaskUnit = 1;
constexpr int kSecondUnit = 2;

constexpr const char* kVaryings = R"(
varying highp vec2 vUv;
varying highp vec2 vMaskUv;
varying lowp vec4 vColor;
varying lowp vec4 vEffect;
varying lowp float vFromSecond;
)";

constexpr const char* kVertexShader = R"(
uniform vec4 view;
attribute vec2 position, uv, maskUv;
attribute vec4 color, effect;
attribute float fromSecond;
void main() {
    gl_Position = vec4(position * view.xy + view.zw, 0.0, 1.0);
    vUv = uv;
    vMaskUv = maskUv;
    vColor = color;
    vEffect = effect;
    vFromSecond = fromSecond;
})";

// The mask comes last and scales all four channels, so it fades the flash in vEffect.rgb along
// with the picture. Multiplying the flash by c.a keeps it off clear pixels.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture, second, mask;
void main() {
    vec4 c = vColor;
#if PAIRED
    c *= vFromSecond > 0.5 ? texture2D(second, vUv) : texture2D(picture, vUv);
#elif TEXTURED
    c *= texture2D(picture, vUv);
#endif
#if EFFECTS
    c.rgb = mix(c.rgb, vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), vEffect.a) + vEffect.rgb * c.a;
#endif
#if MASKED
    c *= texture2D(mask, vMaskUv).a;
#endif
    gl_FragColor = c;
})";

struct Attribute {
    const char* name;
    int count;
    GLenum type;
    size_t offset;
};

// The index here is the attribute's location, in the constructor, DrawBatch and ProgramFor alike.
// Bytes are normalised, so 255 arrives as 1, and fromSecond needs 128 or more to pass the shader's
// test against 0.5.
constexpr std::array<Attribute, 6> kAttributes{{
    {"position", 2, GL_FLOAT, offsetof(ScreenVertex, position)},
    {"uv", 2, GL_FLOAT, offsetof(ScreenVertex, uv)},
    {"maskUv", 2, GL_FLOAT, offsetof(ScreenVertex, maskUv)},
    {"color", 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, color)},
    {"effect", 4, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, effect)},
    {"fromSecond", 1, GL_UNSIGNED_BYTE, offsetof(ScreenVertex, fromSecond)},
}};

// Deleting the shader only marks it, and it lives on until its program goes. A source that does
// not compile shows up as a failure in Link.
void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    Log::Error("A shader does not link: {}", reason.data());
}

// Leaves it bound.
GLuint NewTexture(const Texture& like, const uint8_t* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter wants mipmaps, and ES 2.0 samples sizes that are not powers of
    // two only with clamped edges.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, like.Width(), like.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

bool AllOpaque(std::span<const uint8_t> pixels) {
    for (size_t alpha = Texture::kBytesPerPixel - 1; alpha < pixels.size(); alpha += Texture::kBytesPerPixel) {
        if (pixels[alpha] != UINT8_MAX) return false;
    }
    return true;
}

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

GlesBackend::GlesBackend() {
    glGenBuffers(m_buffers.size(), m_buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    for (GLuint i = 0; i < kAttributes.size(); ++i) glEnableVertexAttribArray(i);
    // For colours already multiplied by their alpha: half-clear red is (0.5, 0, 0, 0.5), and a
    // source with alpha 0 is purely added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlesBackend::~GlesBackend() {
    for (const auto& [id, upload] : m_uploads) glDeleteTextures(1, &upload.name);
    for (const Program& program : m_programs) glDeleteProgram(program.name);
    glDeleteBuffers(m_buffers.size(), m_buffers.data());
}

void GlesBackend::DrawToScreen(const Batcher& batches, Color clear, Vec2 size) {
    Draw(batches, clear, size, false);
}

void GlesBackend::DrawToTexture(const Batcher& batches, Color clear, Texture& target) {
    const GLuint canvas = NewTexture(target, nullptr);
    // The canvas must not stay bound for sampling while it is drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvas, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        Draw(batches, clear, target.Size(), true);
        // Reads the bound framebuffer, so it must come before the unbinding below. If the
        // framebuffer is not complete, the target's pixels are left alone.
        glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, target.EditPixels().data());
    } else {
        Log::Error("Cannot draw into a texture of {} x {}", target.Width(), target.Height());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &canvas);
}

void GlesBackend::Draw(const Batcher& batches, Color clear, Vec2 size, bool topRowFirst) {
    ++m_pass;
    glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, batches.Vertices().size_bytes(), batches.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, batches.Indices().size_bytes(), batches.Indices().data(), GL_STREAM_DRAW);

    const std::span all = batches.Batches();
    // Searches from the last batch back for a backdrop that hides all before it. With five batches
    // and a backdrop at index 3, only 3 and 4 are drawn.
    const auto backdrop = std::find_if(all.rbegin(), all.rend(), [&](const Batch& batch) {
        return batch.needs.coversScreen && IsPictureOpaque(batch.needs);
    });
    // On the screen y = 0 maps to -1, the bottom. For a texture it maps to 1, because glReadPixels
    // returns the bottom row first and the picture's top row has to be there.
    const float up = topRowFirst ? -1 : 1;
    for (auto batch = backdrop == all.rend() ? all.begin() : std::prev(backdrop.base()); batch != all.end(); ++batch) {
        DrawBatch(*batch, {2 / size.x, up * 2 / size.y, -1, -up});
    }
    EvictOldUploads();
}

void GlesBackend::DrawBatch(const Batch& batch, const Vec4& view) {
    const BatchNeeds& needs = batch.needs;
    if (needs.mask) Bind(*needs.mask, kMaskUnit);
    (IsPictureOpaque(needs) && !needs.translucent ? glDisable : glEnable)(GL_BLEND);

    const Program& program = ProgramFor((needs.texture ? kTextured : 0) | (needs.second ? kPaired : 0) |
                                        (needs.mask ? kMasked : 0) | (needs.effects ? kEffects : 0));
    glUseProgram(program.name);
    glUniform4fv(program.view, 1, &view.x);
    // ES 2.0 has no base vertex to add to the indices, so the attributes are pointed at the
    // batch's first vertex. The 16-bit indices count from there, and the whole list may hold more
    // than 65536 vertices.
    for (GLuint i = 0; i < kAttributes.size(); ++i) {
        const Attribute& attribute = kAttributes[i];
        glVertexAttribPointer(i, attribute.count, attribute.type, attribute.type != GL_FLOAT, sizeof(ScreenVertex),
                              BufferOffset(batch.firstVertex * sizeof(ScreenVertex) + attribute.offset));
    }
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_SHORT,
                   BufferOffset(batch.firstIndex * sizeof(uint16_t)));
}

bool GlesBackend::IsPictureOpaque(const BatchNeeds& needs) {
    // The second picture is bound in a statement of its own: inside the && it would be skipped
    // after a first one that is not opaque, and DrawBatch needs both bound. A batch with no
    // picture counts as opaque.
    const bool secondOpaque = !needs.second || Bind(*needs.second, kSecondUnit).opaque;
    return (!needs.texture || Bind(*needs.texture, kPictureUnit).opaque) && secondOpaque;
}

const GlesBackend::Program& GlesBackend::ProgramFor(int features) {
    Program& program = m_programs[features];
    if (program.name) return program;
    // Each feature becomes 0 or its bit, and the shader's #if takes any bit as true: textured with
    // effects gives 1, 0, 0, 4.
    const std::string head =
        fmt::format("#define TEXTURED {}\n#define PAIRED {}\n#define MASKED {}\n#define EFFECTS {}\n{}",
                    features & kTextured, features & kPaired, features & kMasked, features & kEffects, kVaryings);
    program.name = glCreateProgram();
    AttachShader(program.name, GL_VERTEX_SHADER, head + kVertexShader);
    AttachShader(program.name, GL_FRAGMENT_SHADER, head + kFragmentShader);
    // Locations take effect only at the next link, so they are set before it.
    for (GLuint i = 0; i < kAttributes.size(); ++i) glBindAttribLocation(program.name, i, kAttributes[i].name);
    Link(program.name);
    glUseProgram(program.name);
    // The program remembers its sampler units, so setting them once is enough. A sampler that the
    // features leave out has location -1, which GL ignores.
    glUniform1i(glGetUniformLocation(program.name, "picture"), kPictureUnit);
    glUniform1i(glGetUniformLocation(program.name, "second"), kSecondUnit);
    glUniform1i(glGetUniformLocation(program.name, "mask"), kMaskUnit);
    program.view = glGetUniformLocation(program.name, "view");
    return program;
}

const GlesBackend::Upload& GlesBackend::Bind(const Texture& texture, int unit) {
    // A new entry has name 0 and revision 0, so a texture whose own revision was 0 would never be
    // uploaded. The reference returned holds until the entry is evicted.
    Upload& upload = m_uploads[texture.Id()];
    upload.lastUse = m_pass;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, upload.name);
    if (upload.revision == texture.Revision()) return upload;

    const std::span pixels = texture.Pixels();
    if (upload.name) {
        // Writes into the existing storage, so a texture must keep its size for as long as it
        // keeps its id.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
    } else {
        upload.name = NewTexture(texture, pixels.data());
        upload.bytes = pixels.size();
        m_uploadedBytes += upload.bytes;
    }
    upload.revision = texture.Revision();
    upload.opaque = AllOpaque(pixels);
    // Comes last, since the upload and the opacity scan both read the pixels.
    texture.ReleasePixels();
    return upload;
}

void GlesBackend::EvictOldUploads() {
    while (m_uploadedBytes > kTextureBudget) {
        const auto oldest = std::min_element(m_uploads.begin(), m_uploads.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        // If the oldest is from this pass, all the others are too, and the budget gives way.
        if (oldest->second.lastUse == m_pass) return;
        glDeleteTextures(1, &oldest->second.name);
        m_uploadedBytes -= oldest->second.bytes;
        m_uploads.erase(oldest);
    }
}

}  // namespace tidehall
