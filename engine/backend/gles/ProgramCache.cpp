/*
 * Keeps linked GL programs on disk so that later starts can skip compiling. load() checks a file
 * from the outside in, size and magic, lengths, checksum, then driver and sources, before the
 * binary reaches GL, and returns 0 whenever the caller has to compile. In that case the order is
 * prepare(), link, store(). A damaged file or a failed write leaves a note, while an absent or
 * outdated file stays silent. Everything hangs on enabled_, which the constructor sets only when
 * there is a directory and the driver offers a binary format.
 */
#include "engine/backend/gles/ProgramCache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace engine::gles {

namespace {

// File layout, all integers little-endian 32-bit unless said:
//   magic "THMPROG1" | driver length | vertex source length | fragment source length |
//   binary format | binary length | driver | vertex source | fragment source | binary |
//   64-bit FNV-1a of everything before it
constexpr char kMagic[8] = {'T', 'H', 'M', 'P', 'R', 'O', 'G', '1'};
// 8 bytes of magic and five 32-bit fields make 28 bytes.
constexpr size_t kHeader = sizeof kMagic + 5 * 4;
constexpr size_t kMaxText = 1u << 20;     // a driver name or one shader's source
constexpr size_t kMaxBinary = 64u << 20;  // far above any real program

// Serves both the file names and the checksum. It finds accidental damage and is no proof of where
// a file came from.
uint64_t fnv1a(const uint8_t* data, size_t size, uint64_t h = 0xcbf29ce484222325ull) {
    for (size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

// Shifting byte by byte fixes the order in the file whatever the machine's own order is.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
uint32_t get32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
void putBytes(std::vector<uint8_t>& out, std::string_view s) {
    out.insert(out.end(), s.begin(), s.end());
}

std::string glText(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    // glGetString returns null on an error, and a std::string must not be built from null.
    return s ? s : "";
}

/// The whole file when it exists and is of a plausible size; false without a note when it is absent.
bool readFile(const std::filesystem::path& path, std::vector<uint8_t>& out, std::string& problem) {
    std::error_code ec;
    // `problem` stays empty here, which is how load() tells an absent file from an unreadable one.
    if (!std::filesystem::exists(path, ec)) return false;
    if (!std::filesystem::is_regular_file(path, ec)) {
        problem = "is not a file";
        return false;
    }
    const auto size = std::filesystem::file_size(path, ec);
    // The limit is the largest file the format allows, the last 8 bytes being the checksum;
    // testing it first keeps a huge file from being read into memory.
    if (ec || size > kHeader + 3 * kMaxText + kMaxBinary + 8) {
        problem = ec ? "cannot be read" : "is far too large";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    out.resize(static_cast<size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()))) {
        problem = "cannot be read";
        return false;
    }
    return true;
}

}  // namespace

// Needs a current GL context, as it queries the driver. With an early return enabled_ stays unset,
// and load, prepare and store do nothing.
ProgramCache::ProgramCache(std::filesystem::path directory) : dir_(std::move(directory)) {
    if (dir_.empty()) return;
    GLint count = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
    if (count <= 0) return;  // e.g. Mesa with its own shader cache turned off
    formats_.resize(static_cast<size_t>(count));
    glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, formats_.data());
    // This text is stored in each file and compared on loading, because a program binary is only
    // meant for the driver that made it.
    driver_ = glText(GL_VENDOR) + "\n" + glText(GL_RENDERER) + "\n" + glText(GL_VERSION);
    enabled_ = true;
}

std::filesystem::path ProgramCache::defaultDirectory() {
    // Relative XDG paths are to be ignored (they would depend on the folder the game was started from).
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
        std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / "thimble";
    }
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "thimble";
    // An empty path switches the cache off in the constructor.
    return {};
}

// Hashing gives a fixed-length file name free of separators, whatever the shader is called. The
// name has 28 characters, so it fits the buffer. Two names with the same hash would share a file,
// but load() compares the sources, so the wrong program is not returned.
std::filesystem::path ProgramCache::fileFor(std::string_view name) const {
    char buf[40];
    std::snprintf(
        buf, sizeof buf, "program-%016llx.bin",
        static_cast<unsigned long long>(fnv1a(reinterpret_cast<const uint8_t*>(name.data()), name.size())));
    return dir_ / buf;
}

std::vector<uint8_t> ProgramCache::encode(std::string_view vertSource, std::string_view fragSource,
                                          GLenum format, const std::vector<uint8_t>& binary) const {
    std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
    put32(out, static_cast<uint32_t>(driver_.size()));
    put32(out, static_cast<uint32_t>(vertSource.size()));
    put32(out, static_cast<uint32_t>(fragSource.size()));
    put32(out, static_cast<uint32_t>(format));
    put32(out, static_cast<uint32_t>(binary.size()));
    putBytes(out, driver_);
    putBytes(out, vertSource);
    putBytes(out, fragSource);
    out.insert(out.end(), binary.begin(), binary.end());
    // The sum covers everything written so far, so it has to be taken before its own two halves,
    // low one first, are appended.
    const uint64_t sum = fnv1a(out.data(), out.size());
    put32(out, static_cast<uint32_t>(sum));
    put32(out, static_cast<uint32_t>(sum >> 32));
    return out;
}

GLuint ProgramCache::load(std::string_view name, std::string_view vertSource, std::string_view fragSource,
                          std::string& note) {
    if (!enabled_) return 0;
    const std::filesystem::path path = fileFor(name);
    std::vector<uint8_t> file;
    std::string problem;
    // Fills the note and yields 0, so each failed check can return it directly.
    auto damaged = [&](const std::string& why) {
        note = "shaders: the kept program " + path.string() + " for \"" + std::string(name) + "\" " + why +
               "; compiling it again";
        return 0u;
    };
    if (!readFile(path, file, problem)) return problem.empty() ? 0u : damaged(problem);
    // The minimum of 36 bytes keeps the header and checksum reads below inside the buffer.
    if (file.size() < kHeader + 8 || std::memcmp(file.data(), kMagic, sizeof kMagic) != 0)
        return damaged("is not a program file");
    const uint8_t* h = file.data() + sizeof kMagic;
    // The fourth field, at offset 12, is the format, so the binary's length is read at 16.
    const size_t driverLen = get32(h), vertLen = get32(h + 4), fragLen = get32(h + 8), binLen = get32(h + 16);
    const auto format = static_cast<GLenum>(get32(h + 12));
    // Each length is held to its limit before the sum is formed, so the sum cannot overflow even a
    // 32-bit size_t. The total must match exactly: a file with extra bytes is refused as well as a
    // short one.
    if (driverLen > kMaxText || vertLen > kMaxText || fragLen > kMaxText || binLen > kMaxBinary ||
        file.size() != kHeader + driverLen + vertLen + fragLen + binLen + 8)
        return damaged("is cut short or has a damaged header");
    const size_t body = file.size() - 8;
    const uint64_t sum = fnv1a(file.data(), body);
    if (get32(file.data() + body) != static_cast<uint32_t>(sum) ||
        get32(file.data() + body + 4) != static_cast<uint32_t>(sum >> 32))
        return damaged("is damaged (its checksum does not match)");

    // A different driver or different sources are the normal life of a cache: compile, say nothing.
    const auto* text = reinterpret_cast<const char*>(file.data() + kHeader);
    // The three texts lie end to end without terminators, so each view starts where the lengths
    // before it end.
    if (std::string_view(text, driverLen) != driver_) return 0;
    if (std::string_view(text + driverLen, vertLen) != vertSource) return 0;
    if (std::string_view(text + driverLen + vertLen, fragLen) != fragSource) return 0;
    // GL raises an error for a format it does not list, so such a file is passed over before a
    // program object is created.
    if (std::find(formats_.begin(), formats_.end(), static_cast<GLint>(format)) == formats_.end()) return 0;

    const GLuint program = glCreateProgram();
    glProgramBinary(program, format, file.data() + kHeader + driverLen + vertLen + fragLen,
                    static_cast<GLsizei>(binLen));
    // glProgramBinary reports a refused binary through the link status, just as glLinkProgram
    // does.
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        // The driver's own check (a driver rebuilt under the same version, say): quietly compile.
        glDeleteProgram(program);
        return 0;
    }
    ++loads_;
    return program;
}

// Has to be called before the program is linked, since the hint takes effect at the next link.
void ProgramCache::prepare(GLuint program) const {
    if (enabled_) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

bool ProgramCache::store(std::string_view name, std::string_view vertSource, std::string_view fragSource,
                         GLuint program, std::string& note) {
    if (!enabled_) return false;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // A length of 0 means the driver has no binary to give. Larger ones than the limit are not
    // written because load() would refuse them.
    if (length <= 0 || static_cast<size_t>(length) > kMaxBinary) return false;
    std::vector<uint8_t> binary(static_cast<size_t>(length));
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, binary.data());
    if (written <= 0) return false;
    // The driver may write fewer bytes than it announced; the unused tail must not enter the file.
    binary.resize(static_cast<size_t>(written));
    const std::vector<uint8_t> file = encode(vertSource, fragSource, format, binary);

    const std::filesystem::path path = fileFor(name);
    std::error_code ec;
    // The result is not checked here: if the directory is missing, opening the file below fails
    // and leaves the note.
    std::filesystem::create_directories(dir_, ec);
    // Written aside and renamed over the old file, so that a crash or a second game running at the
    // same time never leaves half a file under the real name.
#if defined(__unix__) || defined(__APPLE__)
    const long pid = static_cast<long>(getpid());
#else
    const long pid = 0;
#endif
    // The temporary file sits beside the real one, so the rename stays within one file system. The
    // process id keeps two running games from writing to the same one.
    std::filesystem::path temp = path;
    temp += ".tmp" + std::to_string(pid);
    {
        // The inner block closes the stream, and so flushes it, before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out)
            out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        if (!out) {
            std::filesystem::remove(temp, ec);
            note = "shaders: cannot keep compiled programs in " + dir_.string() +
                   " (it cannot be written); they are compiled at each start";
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // The message is taken before the removal below, which reuses `ec` and would overwrite the
        // reason.
        note = "shaders: cannot keep compiled programs in " + dir_.string() + " (" + ec.message() +
               "); they are compiled at each start";
        std::filesystem::remove(temp, ec);
        return false;
    }
    ++stores_;
    return true;
}

}  // namespace engine::gles
