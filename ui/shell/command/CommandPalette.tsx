import { Command } from "cmdk";
import { Download, FileDown, FileUp, House, Link2, Moon, Sun, Search, type LucideIcon } from "lucide-react";
import { Dialog } from "radix-ui";
import { useState, type RefObject } from "react";
import { Dialog as ModalDialog, ModalContent } from "../ui/dialog";
import { useNavigate } from "react-router";
import { SECTIONS } from "../../app/registry";
import { exportSettingsFile, importSettingsFile, openSharedLinkDialog } from "../share/actions";
import { useTheme, type Theme } from "../theme/ThemeProvider";
import { rankGroups } from "./rank";

interface Item {
  icon: LucideIcon;
  label: string;
  run: () => void;
}

interface Group {
  heading: string;
  items: Item[];
}

function useGroups(opener: RefObject<HTMLElement | null>): Group[] {
  const navigate = useNavigate();
  const { setTheme } = useTheme();
  const go = (href: string) => () => navigate(href);
  const theme = (value: Theme) => () => setTheme(value);
  return [
    {
      heading: "Pages",
      items: [
        { icon: House, label: "Home", run: go("/") },
        { icon: Download, label: "Download", run: go("/download") },
      ],
    },
    ...SECTIONS.map((section) => ({
      heading: section.label,
      items: section.tools.map((tool) => ({ icon: tool.icon, label: tool.label, run: go(tool.href) })),
    })),
    {
      heading: "Settings",
      items: [
        { icon: Link2, label: "Open a shared link", run: () => openSharedLinkDialog(opener.current) },
        { icon: FileDown, label: "Export settings", run: () => void exportSettingsFile() },
        { icon: FileUp, label: "Import settings", run: () => importSettingsFile(opener.current) },
      ],
    },
    {
      heading: "Theme",
      items: [
        { icon: Sun, label: "Light mode", run: theme("light") },
        { icon: Moon, label: "Dark mode", run: theme("dark") },
      ],
    },
  ];
}

/** The menu's dialog: search box and item list. Loaded on first use. */
export default function CommandPalette({
  close,
  opener,
}: {
  close: () => void;
  /** The menu's button: the dialogs the menu opens give focus back to it. */
  opener: RefObject<HTMLElement | null>;
}) {
  const [search, setSearch] = useState("");
  const allGroups = useGroups(opener);
  const groups = rankGroups(allGroups, search);
  // The highlight moves to the best match whenever the search changes.
  const [highlighted, setHighlighted] = useState(groups[0]?.items[0]?.label ?? "");
  const onSearchChange = (next: string) => {
    setSearch(next);
    setHighlighted(rankGroups(allGroups, next)[0]?.items[0]?.label ?? "");
  };
  const choose = (item: Item) => {
    close();
    item.run();
  };
  return (
    <ModalDialog open onOpenChange={(open) => open || close()}>
      <ModalContent className="fixed top-[20%] left-1/2 z-50 w-[calc(100%-2rem)] max-w-lg -translate-x-1/2 overflow-hidden rounded-lg border bg-popover p-0 text-popover-foreground shadow-lg">
        <Dialog.Title className="sr-only">Command menu</Dialog.Title>
        <Dialog.Description className="sr-only">Search tools and actions</Dialog.Description>
        {/* The list library never reorders groups, so the filtering and ranking happen here. */}
        <Command shouldFilter={false} value={highlighted} onValueChange={setHighlighted} loop={false}>
          <div className="flex h-11 items-center gap-2 border-b px-3">
            <Search className="size-4 shrink-0 opacity-50" aria-hidden />
            <Command.Input
              value={search}
              onValueChange={onSearchChange}
              placeholder="Search tools and actions…"
              className="flex h-10 w-full bg-transparent py-3 text-sm outline-none placeholder:text-muted-foreground"
            />
          </div>
          <Command.List className="max-h-[300px] scroll-py-1 overflow-x-hidden overflow-y-auto">
            <Command.Empty className="py-6 text-center text-sm">No results found.</Command.Empty>
            {groups.map((group) => (
              <Command.Group
                key={group.heading}
                heading={group.heading}
                className="overflow-hidden p-1 text-foreground [&_[cmdk-group-heading]]:px-2 [&_[cmdk-group-heading]]:py-1.5 [&_[cmdk-group-heading]]:text-xs [&_[cmdk-group-heading]]:font-medium [&_[cmdk-group-heading]]:text-muted-foreground"
              >
                {group.items.map((item) => (
                  <Command.Item
                    key={item.label}
                    value={item.label}
                    onSelect={() => choose(item)}
                    className="relative flex cursor-default items-center gap-2 rounded-sm px-2 py-1.5 text-sm outline-none select-none data-[selected=true]:bg-accent data-[selected=true]:text-accent-foreground [&_svg]:size-4 [&_svg]:shrink-0"
                  >
                    <item.icon aria-hidden />
                    {item.label}
                  </Command.Item>
                ))}
              </Command.Group>
            ))}
          </Command.List>
        </Command>
      </ModalContent>
    </ModalDialog>
  );
}
