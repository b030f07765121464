// A sound device plugin for the sound library that faults the moment the device is opened, as
// a broken plugin or sound server client would: loaded through a test's own sound
// configuration, so that a fault inside the speaker's helper thread can be shown to restore
// the terminal.

extern "C" {

// The plugin's entry, found by its name for the device type "calendario_fault". The library
// passes the device's handle, its name, two configuration nodes, the direction and the mode;
// none is looked at, so they are declared by their shape alone.
__attribute__((visibility("default"))) int _snd_pcm_calendario_fault_open(
    void** /*pcm*/, const char* /*name*/, void* /*root*/, void* /*conf*/, int /*stream*/,
    int /*mode*/) {
  __builtin_trap();  // an illegal instruction: a fault the kernel delivers to this thread
}

// The version mark the library looks for beside the entry.
__attribute__((visibility("default"))) char __snd_pcm_calendario_fault_open_dlsym_pcm_001;
}
